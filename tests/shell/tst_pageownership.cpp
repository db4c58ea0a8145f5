// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#include <documentview.h>
#include <messagecatcher.h>
#include <testcompat.h>
#include <testpackage.h>

#include <QFile>
#include <QJSValue>
#include <QPointer>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>

#include <memory>

// Which pages a PageRow destroys: those it made from a file or a component, once they have left
// the row and nothing shows them; never an item the application or a pool handed in.
class TestPageOwnership : public QObject
{
    Q_OBJECT

    std::unique_ptr<QQuickView> m_view;
    // Borrowed pointer to the root of the document shown in m_view. It is valid from load() until
    // m_view is reset, and cleanup() clears it right after that.
    QObject *m_root = nullptr;
    // The PageRow under test, read from the root's "row" property. rowDestroyed() deletes it
    // itself and nulls it there, so later code must not assume it outlives the test function.
    QQuickItem *m_row = nullptr;

    // Calls one of the row's functions of one argument (none given reads as undefined).
    QQuickItem *call(const char *method, const QVariant &argument = QVariant())
    {
        // The row's functions are called through the meta-object with QVariant for both result and
        // argument. If the call fails, the result stays invalid and converts to a null item, which
        // the callers' comparisons then catch. Functions that take two arguments, such as push and
        // replace, are invoked directly in the tests, since the argument count has to match.
        QVariant result;
        QMetaObject::invokeMethod(m_row, method, Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, argument));
        return result.value<QQuickItem *>();
    }
    QQuickItem *pushPage(const QString &kind)
    {
        QVariant result;
        // The kind is interpreted by the loaded document, not here. The document in
        // routerPagesStayWithTheRouter() ignores it and pushes its one component, which is enough
        // for pushComponent() and so for disposalDone() to work there too.
        QMetaObject::invokeMethod(m_root, "pushPage", Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, kind));
        return result.value<QQuickItem *>();
    }
    QQuickItem *pushComponent()
    {
        return pushPage(QStringLiteral("component"));
    }
    int depth() const
    {
        return m_row->property("depth").toInt();
    }
    QQuickItem *view() const
    {
        return m_row->property("columnView").value<QQuickItem *>();
    }
    bool inRow(QQuickItem *page) const
    {
        bool contains = false;
        // Invoked with the exact types bool and QQuickItem *, unlike the row's functions, which
        // take and return QVariant.
        QMetaObject::invokeMethod(view(), "containsItem", Q_RETURN_ARG(bool, contains), Q_ARG(QQuickItem *, page));
        return contains;
    }
    // A page the row made leaves it; once it is gone, the row has looked at every page that
    // left before it.
    bool disposalDone()
    {
        // The QPointer turns null when the item is destroyed, so it tells when the row has
        // disposed of the marker. The marker is pushed on top and popped again, which leaves the
        // depth as it was.
        QPointer<QQuickItem> marker = pushComponent();
        if (!marker || call("pop") != marker) {
            return false;
        }
        // Destruction happens later, from the event loop, so this spins it for up to five seconds.
        // A timeout returns false and fails the caller's QVERIFY.
        return QTest::qWaitFor([&marker]() { return !marker; }, 5000);
    }
    void load(const QByteArray &document, const QUrl &url)
    {
        m_view = std::make_unique<QQuickView>();
        QString error;
        // On failure the root is null and the error text becomes the failure message. A document
        // loaded here must offer a "row" property, and a pushPage(kind) function if pushPage() or
        // disposalDone() is to be used.
        m_root = LumoranaTest::showDocument(*m_view, document, url, &error);
        QVERIFY2(m_root, qPrintable(error));
        m_row = m_root->property("row").value<QQuickItem *>();
        QVERIFY(m_row);
    }
    QString warnings() const
    {
        return LumoranaTest::componentWarnings().join(QLatin1Char('\n'));
    }

private Q_SLOTS:
    void initTestCase()
    {
        LumoranaTest::collectComponentWarnings();
    }

    void init()
    {
        // Emptied before loading, so that cleanup() judges the warnings of this test function and
        // data row alone, including those raised while the document loads.
        LumoranaTest::componentWarnings().clear();
        const QString file = LumoranaTest::testSourceDir() + QStringLiteral("/shell/data/pageownership.qml");
        QFile source(file);
        QVERIFY(source.open(QIODevice::ReadOnly));
        load(source.readAll(), QUrl::fromLocalFile(file));
    }

    void cleanup()
    {
        // The view goes first, so warnings raised while the document is torn down still count in
        // the check below.
        m_view.reset();
        m_root = nullptr;
        m_row = nullptr;
        QVERIFY2(LumoranaTest::componentWarnings().isEmpty(), qPrintable(warnings()));
    }

    // Every kind of page leaves the row every way a page can.
    void leavingTheRow_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("destroyed");

        // Five ways of leaving times four kinds of page give twenty rows. Only the kind decides
        // whether the page is destroyed; the way it leaves must make no difference.
        for (const char *how : {"pop", "replace", "clear", "removePage", "goBack"}) {
            QTest::addRow("from a file, %s", how) << "url" << how << true;
            QTest::addRow("from a component, %s", how) << "component" << how << true;
            QTest::addRow("the application's item, %s", how) << "item" << how << false;
            QTest::addRow("a pool's page, %s", how) << "pool" << how << false;
        }
    }

    void leavingTheRow()
    {
        QFETCH(QString, kind);
        QFETCH(QString, how);
        QFETCH(bool, destroyed);

        // A page below the tested one gives pop and goBack something to return to, and shows that
        // the row disposes of the page that left and not of its neighbour.
        QPointer<QQuickItem> first = pushComponent();
        QPointer<QQuickItem> page = pushPage(kind);
        QVERIFY(first && page);
        QCOMPARE(depth(), 2);
        QCOMPARE(m_row->property("currentItem").value<QQuickItem *>(), page.data());
        // Where a surviving page must end up: the application's item goes back to the shelf it
        // came from, while a pool's page is expected to have no parent.
        QQuickItem *parentBefore = kind == QLatin1String("item") ? m_root->property("shelf").value<QQuickItem *>() : nullptr;

        if (how == QLatin1String("pop")) {
            QCOMPARE(call("pop"), page.data());
        } else if (how == QLatin1String("replace")) {
            QVariant result;
            QMetaObject::invokeMethod(m_row, "replace", Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, m_root->property("component")),
                                      Q_ARG(QVariant, QVariant()));
            auto replacement = result.value<QQuickItem *>();
            QVERIFY(replacement && replacement != page);
            QCOMPARE(m_row->property("currentItem").value<QQuickItem *>(), replacement);
        } else if (how == QLatin1String("clear")) {
            QVariant ignored;
            QMetaObject::invokeMethod(m_row, "clear", Q_RETURN_ARG(QVariant, ignored));
        } else if (how == QLatin1String("removePage")) {
            QCOMPARE(call("removePage", QVariant::fromValue<QObject *>(page.data())), page.data());
        } else {
            // A narrow row goes back by popping.
            m_view->resize(360, 400);
            // The mode follows the new width with a delay, so goBack must wait for it.
            QTRY_VERIFY(!m_row->property("wideMode").toBool());
            QVariant wentBack;
            QMetaObject::invokeMethod(m_row, "goBack", Q_RETURN_ARG(QVariant, wentBack));
            QVERIFY(wentBack.toBool());
        }
        // The page is still alive right after leaving, whatever its kind, because disposal is
        // deferred. The calls above could otherwise return a pointer to a destroyed item.
        QVERIFY(page);
        QVERIFY2(!inRow(page), "the page has left the row");
        // From a depth of 2, clear leaves 0, replace takes one page out and puts one in for 2, and
        // the others leave 1.
        QCOMPARE(depth(), how == QLatin1String("clear") ? 0 : how == QLatin1String("replace") ? 2 : 1);

        // Without this wait, a page that is still there would prove nothing: it might merely not
        // have been destroyed yet.
        QVERIFY(disposalDone());
        QCOMPARE(!page, destroyed);
        if (!destroyed) {
            QCOMPARE(page->parentItem(), parentBefore);
            // A page back on the shelf has a parent and so must be hidden; a pool's page passes
            // through having no parent.
            QVERIFY(!page->isVisible() || !page->parentItem());
        }
        // The first page, made by the row, goes only with clear().
        QCOMPARE(!first, how == QLatin1String("clear"));
        if (kind == QLatin1String("pool")) {
            bool kept = false;
            QMetaObject::invokeMethod(m_root->property("pool").value<QObject *>(), "contains", Q_RETURN_ARG(bool, kept),
                                      Q_ARG(QVariant, QVariant::fromValue<QObject *>(page.data())));
            QVERIFY2(kept, "the pool still holds its page");
        }
    }

    // A page that left is the row's to destroy only while nothing else shows it.
    void afterLeaving_data()
    {
        QTest::addColumn<bool>("pushedAgain");
        QTest::newRow("pushed again") << true;
        QTest::newRow("taken into another item") << false;
    }

    void afterLeaving()
    {
        QFETCH(bool, pushedAgain);
        pushComponent();
        QPointer<QQuickItem> page = pushComponent();
        QCOMPARE(call("pop"), page.data());
        auto shelf = m_root->property("shelf").value<QQuickItem *>();
        if (pushedAgain) {
            QVariant pushed;
            QMetaObject::invokeMethod(m_row, "push", Q_RETURN_ARG(QVariant, pushed), Q_ARG(QVariant, QVariant::fromValue<QObject *>(page.data())),
                                      Q_ARG(QVariant, QVariant()));
            QCOMPARE(pushed.value<QQuickItem *>(), page.data());
        } else {
            // No event loop runs between the pop and this line, so the page already has its new
            // parent when the row comes to look at it.
            page->setParentItem(shelf);
        }
        // The marker leaves after the page did, so once it is gone the row has already decided
        // about the page. In the pushed-again case, popping the marker also makes the page current
        // again for the checks below.
        QVERIFY(disposalDone());
        QVERIFY(page);
        if (!pushedAgain) {
            QCOMPARE(page->parentItem(), shelf);
            return;
        }
        QVERIFY(inRow(page));
        QCOMPARE(m_row->property("currentItem").value<QQuickItem *>(), page.data());
        // Still the row's own: it goes when it leaves again.
        QCOMPARE(call("pop"), page.data());
        QTRY_VERIFY(!page);
    }

    // A page that leaves the row while it is made, from its Component.onCompleted, stays out:
    // the push neither adds it again nor makes it current, and the row destroys it.
    void leavingWhileMade_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("pop()") << "pops itself";
        QTest::newRow("removePage()") << "removes itself";
    }
    void leavingWhileMade()
    {
        QFETCH(QString, kind);
        QPointer<QQuickItem> first = pushComponent();
        QVERIFY(first);
        // The page has already left when the push returns, yet it is still handed back alive,
        // since its destruction waits for the event loop.
        QPointer<QQuickItem> page = pushPage(kind);
        QVERIFY(page);
        QVERIFY2(!inRow(page), "the page left the row while it was made");
        QCOMPARE(depth(), 1);
        // Both currentItem and lastItem are checked, as either could be left pointing at the page
        // that is about to be destroyed.
        QCOMPARE(m_row->property("currentItem").value<QQuickItem *>(), first.data());
        QCOMPARE(m_row->property("lastItem").value<QQuickItem *>(), first.data());
        QTRY_VERIFY(!page);
        QVERIFY(first);
        QCOMPARE(depth(), 1);
    }

    // A page that leaves while a finger drags the row waits until the row has come to rest.
    void notWhileSliding()
    {
        m_view->resize(360, 400);
        QTRY_VERIFY(!m_row->property("wideMode").toBool());
        pushComponent();
        pushComponent();
        QPointer<QQuickItem> page = pushComponent();
        // Pushing can itself set the row moving. Waiting for rest ensures that the movement seen
        // further down comes from the finger.
        QTRY_VERIFY(!view()->property("moving").toBool());

        // Static because a registered touch device stays with the application and is not deleted
        // here.
        static LumoranaTest::TouchDevice *finger = QTest::createTouchDevice();
        const int y = m_view->height() / 2;
        QTest::touchEvent(m_view.get(), finger).press(0, QPoint(40, y));
        // Eight moves, from 60 to 200 in steps of 20, carry the finger 160 pixels from the press
        // at 40. Small steps let the row recognise a drag.
        for (int x = 60; x <= 200; x += 20) {
            QTest::touchEvent(m_view.get(), finger).move(0, QPoint(x, y));
        }
        QTRY_VERIFY(view()->property("moving").toBool());
        QCOMPARE(call("removePage", QVariant::fromValue<QObject *>(page.data())), page.data());
        // Runs the event loop while the finger is still down, giving a premature destruction the
        // chance to happen before the check.
        QTest::qWait(50);
        QVERIFY2(page, "destroyed while the row is dragged");
        QTest::touchEvent(m_view.get(), finger).release(0, QPoint(200, y));
        // The loop tests for movement before it checks the page, so a page destroyed within the
        // same 10 ms in which the row stops is not taken for a failure.
        while (view()->property("moving").toBool()) {
            QVERIFY2(page, "destroyed while the row still slides");
            QTest::qWait(10);
        }
        QTRY_VERIFY(!page);
    }

    // The pages in the row go with it; the ones handed in stay with their owners.
    void rowDestroyed()
    {
        QPointer<QQuickItem> fromFile = pushPage(QStringLiteral("url"));
        QPointer<QQuickItem> fromComponent = pushComponent();
        QPointer<QQuickItem> own = pushPage(QStringLiteral("item"));
        QPointer<QQuickItem> pooled = pushPage(QStringLiteral("pool"));
        // Popped but not yet disposed of when the row is deleted, so this page covers a disposal
        // still pending at that moment. Five pushes and one pop give the depth of 4.
        QPointer<QQuickItem> left = pushComponent();
        QCOMPARE(call("pop"), left.data());
        QCOMPARE(depth(), 4);
        delete m_row;
        m_row = nullptr;
        // Waiting for the row's own pages first makes the two checks below meaningful: by then the
        // row's disposal has run its course.
        QTRY_VERIFY(!fromFile && !fromComponent && !left);
        QVERIFY(own);
        QVERIFY(pooled);
    }

    // A router keeps the pages of its cached routes when they leave the row and shows the same
    // page when the route comes back.
    void routerPagesStayWithTheRouter()
    {
        // Drops the document that init() loaded before this test loads its own. The router there
        // works on the row's columnView, so its pages count in the row's depth.
        m_view.reset();
        load("import QtQuick 2.15\nimport org.zeq.lumorana 2.20 as Lumo\n"
             "Item { width: 800; height: 400\n"
             "  property alias row: row\n  property alias router: router\n"
             "  Component { id: page; Lumo.Page {} }\n"
             "  function pushPage(kind) { return row.push(page) }\n"
             "  Lumo.PageRow { id: row; anchors.fill: parent; defaultColumnWidth: 300 }\n"
             "  Lumo.PageRouter { id: router; pageStack: row.columnView; initialRoute: 'home'\n"
             "    Lumo.PageRoute { name: 'home'; Component { Lumo.Page { title: 'Home' } } }\n"
             "    Lumo.PageRoute { name: 'kept'; cache: true; Component { Lumo.Page { title: 'Kept' } } } } }\n",
             QUrl(QStringLiteral("qrc:/routed.qml")));
        QObject *router = m_root->property("router").value<QObject *>();
        // The initial route supplies this first page.
        QTRY_COMPARE(depth(), 1);
        QMetaObject::invokeMethod(router, "pushRoute", Q_ARG(QJSValue, QJSValue(QStringLiteral("kept"))));
        QTRY_COMPARE(depth(), 2);
        QPointer<QQuickItem> kept = m_row->property("lastItem").value<QQuickItem *>();
        QVERIFY(kept);
        QMetaObject::invokeMethod(router, "popRoute");
        QCOMPARE(depth(), 1);
        // The marker is pushed by the row itself, not through the router, so it is destroyed while
        // the cached page that left before it must survive.
        QVERIFY(disposalDone());
        QVERIFY(kept);
        QMetaObject::invokeMethod(router, "pushRoute", Q_ARG(QJSValue, QJSValue(QStringLiteral("kept"))));
        QTRY_COMPARE(depth(), 2);
        // Comparing pointers shows that the cached page itself came back, not a second one made
        // from the route's component.
        QCOMPARE(m_row->property("lastItem").value<QQuickItem *>(), kept.data());
    }
};

QTEST_MAIN(TestPageOwnership)
#include "tst_pageownership.moc"

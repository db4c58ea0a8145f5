// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
// Objects destroyed in the middle of operations that hold references to them. Each case checks
// what the survivors show afterwards: no dangling entries, the right counts, and that they still work.
#include <testpackage.h>

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QQmlEngine>
#include <QQmlListReference>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QThreadPool>

#include <memory>

namespace
{
// A window showing one fixture of this folder.
class Scene
{
public:
    explicit Scene(const char *name)
    {
        view.engine()->addImportPath(LumoranaTest::importPath());
        view.setSource(QUrl::fromLocalFile(LumoranaTest::testSourceDir() + QStringLiteral("/stress/data/") + QLatin1String(name)));
        if (view.status() != QQuickView::Ready) {
            qWarning() << view.errors();
            return;
        }
        view.show();
        exposed = QTest::qWaitForWindowExposed(&view);
        root = view.rootObject();
    }

    bool isValid() const
    {
        return exposed && root;
    }

    QVariant call(QObject *object, const char *method, const QVariant &a = QVariant(), const QVariant &b = QVariant())
    {
        QVariant result;
        if (!a.isValid()) {
            QMetaObject::invokeMethod(object, method, Q_RETURN_ARG(QVariant, result));
        } else if (!b.isValid()) {
            QMetaObject::invokeMethod(object, method, Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, a));
        } else {
            QMetaObject::invokeMethod(object, method, Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, a), Q_ARG(QVariant, b));
        }
        return result;
    }
    QVariant callRoot(const char *method, const QVariant &a = QVariant())
    {
        return call(root, method, a);
    }
    QObject *object(const char *property) const
    {
        return root->property(property).value<QObject *>();
    }
    QJSValue json(const char *text)
    {
        return view.engine()->evaluate(QLatin1String(text));
    }

    QQuickView view;
    QQuickItem *root = nullptr;
    bool exposed = false;
};

// The items of a list property, null entries included.
QList<QObject *> listed(QObject *object, const char *property)
{
    QQmlListReference list(object, property);
    QList<QObject *> items;
    for (int i = 0; i < list.count(); ++i) {
        items << list.at(i);
    }
    return items;
}

// An HTTP server that answers nothing until told to: every request stays pending until release().
class HoldingServer : public QTcpServer
{
public:
    HoldingServer()
    {
        listen(QHostAddress::LocalHost);
        connect(this, &QTcpServer::newConnection, this, [this]() {
            while (QTcpSocket *socket = nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket]() {
                    if (socket->readAll().contains("\r\n\r\n")) {
                        held << socket;
                    }
                });
                connect(socket, &QTcpSocket::disconnected, this, [this, socket]() {
                    if (socket->property("answered").toBool()) {
                        return;
                    }
                    ++abandoned;
                    socket->deleteLater();
                });
            }
        });
    }

    QString url(const QString &path) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(serverPort()).arg(path);
    }

    // Answers every request still waiting with the same PNG.
    void release(const QByteArray &png)
    {
        for (const QPointer<QTcpSocket> &socket : qAsConst(held)) {
            if (!socket || socket->state() != QAbstractSocket::ConnectedState) {
                continue;
            }
            socket->setProperty("answered", true);
            socket->write("HTTP/1.0 200 OK\r\nContent-Type: image/png\r\nContent-Length: " + QByteArray::number(png.size())
                          + "\r\nConnection: close\r\n\r\n" + png);
            socket->disconnectFromHost();
        }
        held.clear();
    }

    QList<QPointer<QTcpSocket>> held;
    int abandoned = 0;
};

// Four coloured quadrants: too colourful to be taken for a monochrome icon and tinted.
QByteArray quadrantsPng()
{
    QImage image(16, 16, QImage::Format_ARGB32);
    QPainter painter(&image);
    painter.fillRect(0, 0, 8, 8, QColor(255, 0, 0));
    painter.fillRect(8, 0, 8, 8, QColor(0, 255, 0));
    painter.fillRect(0, 8, 8, 8, QColor(0, 0, 255));
    painter.fillRect(8, 8, 8, 8, QColor(255, 255, 0));
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}
}

// The colour of the first palette entry, or an invalid colour without a palette.
static QColor firstColor(QObject *imageColors)
{
    const QVariantList palette = imageColors->property("palette").toList();
    return palette.isEmpty() ? QColor() : palette.first().toMap().value(QStringLiteral("color")).value<QColor>();
}

class TestLifetimes : public QObject
{
    Q_OBJECT

    LumoranaTest::PackageDir m_package;

    // The view's columns are exactly the survivors, in order, and each knows its index.
    static void checkColumns(QObject *view, const QList<QPointer<QQuickItem>> &pages)
    {
        QList<QObject *> survivors;
        for (const auto &page : pages) {
            if (page) {
                survivors << page.data();
            }
        }
        QCOMPARE(listed(view, "contentChildren"), survivors);
        QCOMPARE(view->property("count").toInt(), survivors.size());
        const QList<QObject *> visible = view->property("visibleItems").value<QList<QObject *>>();
        for (QObject *item : visible) {
            QVERIFY(survivors.contains(item));
        }
        const int current = view->property("currentIndex").toInt();
        QVERIFY2(current >= -1 && current < survivors.size(), qPrintable(QString::number(current)));
        const auto current_item = view->property("currentItem").value<QQuickItem *>();
        QCOMPARE(current_item, current >= 0 ? survivors.at(current) : nullptr);
    }

    static QList<QPointer<QQuickItem>> sixColumns(Scene &scene, QObject *view)
    {
        QList<QPointer<QQuickItem>> pages;
        for (int i = 0; i < 6; ++i) {
            auto page = scene.callRoot("createPage", QStringLiteral("page%1").arg(i)).value<QQuickItem *>();
            if (page) {
                QMetaObject::invokeMethod(view, "addItem", Q_ARG(QQuickItem *, page));
                pages << page;
            }
        }
        return pages;
    }

private Q_SLOTS:
    void columnsDestroyedDuringASlide()
    {
        Scene scene("columns.qml");
        QVERIFY(scene.isValid());
        QObject *view = scene.object("view");
        QList<QPointer<QQuickItem>> pages = sixColumns(scene, view);
        QCOMPARE(pages.size(), 6);
        view->setProperty("currentIndex", 0);
        QTRY_COMPARE(view->property("contentX").toReal(), 0.0);

        // The slide to the last column is under way when it and a column on the way die.
        view->setProperty("currentIndex", 5);
        QTest::qWait(100);
        const qreal midway = view->property("contentX").toReal();
        QVERIFY2(midway > 0, qPrintable(QString::number(midway)));
        delete pages.at(5).data();
        delete pages.at(2).data();
        checkColumns(view, pages);
        QTest::qWait(600);
        checkColumns(view, pages);

        // The view still lays out and slides: a new column becomes current and is scrolled to.
        auto fresh = scene.callRoot("createPage", QStringLiteral("fresh")).value<QQuickItem *>();
        QMetaObject::invokeMethod(view, "addItem", Q_ARG(QQuickItem *, fresh));
        pages << fresh;
        view->setProperty("currentIndex", 4);
        QTRY_COMPARE(view->property("currentItem").value<QQuickItem *>(), fresh);
        checkColumns(view, pages);
        QTRY_COMPARE(fresh->mapToItem(scene.root, QPointF(0, 0)).x() + fresh->width(), scene.root->width());
    }

    void columnsDestroyedDuringADrag()
    {
        Scene scene("columns.qml");
        QVERIFY(scene.isValid());
        QObject *view = scene.object("view");
        QList<QPointer<QQuickItem>> pages = sixColumns(scene, view);
        QCOMPARE(pages.size(), 6);
        view->setProperty("currentIndex", 0);
        QTRY_COMPARE(view->property("contentX").toReal(), 0.0);

        QPoint at(700, 300);
        QTest::mousePress(&scene.view, Qt::LeftButton, Qt::NoModifier, at);
        for (int i = 0; i < 10; ++i) {
            at.rx() -= 30;
            QTest::mouseMove(&scene.view, at);
        }
        QTRY_VERIFY(view->property("dragging").toBool());
        // The column under the pointer and the current one die mid-drag.
        delete pages.at(1).data();
        delete pages.at(0).data();
        checkColumns(view, pages);
        for (int i = 0; i < 5; ++i) {
            at.rx() -= 30;
            QTest::mouseMove(&scene.view, at);
        }
        QTest::mouseRelease(&scene.view, Qt::LeftButton, Qt::NoModifier, at);
        QTRY_VERIFY(!view->property("dragging").toBool());
        QTest::qWait(500);
        checkColumns(view, pages);

        // The survivors still answer: the last one can be made current and is slid to.
        view->setProperty("currentIndex", 3);
        QTRY_COMPARE(view->property("currentItem").value<QQuickItem *>(), pages.at(5).data());
        QTRY_COMPARE(pages.at(5)->mapToItem(scene.root, QPointF(0, 0)).x() + pages.at(5)->width(), scene.root->width());
    }

    void cachedPagesDestroyed()
    {
        Scene scene("router.qml");
        QVERIFY(scene.isValid());
        QObject *router = scene.object("router");
        for (int i = 1; i <= 5; ++i) {
            QMetaObject::invokeMethod(router, "pushRoute", Q_ARG(QJSValue, scene.json(qPrintable(QStringLiteral("({route: 'b', data: %1})").arg(i)))));
        }
        QCOMPARE(scene.callRoot("pageNames").toString(), QStringLiteral("home,b1,b2,b3,b4,b5"));
        for (int i = 0; i < 5; ++i) {
            QMetaObject::invokeMethod(router, "popRoute");
        }
        QCOMPARE(scene.callRoot("pageNames").toString(), QStringLiteral("home"));

        // Every cached page dies while it waits in the cache.
        const QVariantList made = scene.root->property("pagesB").toList();
        QCOMPARE(made.size(), 5);
        for (const QVariant &page : made) {
            delete page.value<QObject *>();
        }
        QCoreApplication::processEvents();

        // Asking for those routes again makes new pages instead of handing out dead ones.
        QMetaObject::invokeMethod(router, "pushRoute", Q_ARG(QJSValue, scene.json("({route: 'b', data: 3})")));
        QMetaObject::invokeMethod(router, "navigateToRoute", Q_ARG(QJSValue, scene.json("['home', {route: 'b', data: 1}, {route: 'b', data: 2}]")));
        QCOMPARE(scene.callRoot("pageNames").toString(), QStringLiteral("home,b1,b2"));
        QCOMPARE(scene.callRoot("routeCount").toInt(), 3);
        const QVariantList all = scene.root->property("pagesB").toList();
        QCOMPARE(all.size(), 8);
        const QList<QObject *> shown = listed(scene.object("stack"), "contentChildren");
        QVERIFY(!shown.contains(nullptr));
        // The pages shown are ones made just now (a dead page's address may well be reused).
        const QVariantList fresh = all.mid(made.size());
        QVERIFY(fresh.contains(QVariant::fromValue(shown.at(1))));
        QVERIFY(fresh.contains(QVariant::fromValue(shown.at(2))));
    }

    void preloadedPageDestroyed()
    {
        Scene scene("router.qml");
        QVERIFY(scene.isValid());
        QObject *router = scene.object("router");
        QMetaObject::invokeMethod(router, "pushRoute", Q_ARG(QJSValue, scene.json("'preloading'")));
        QTRY_COMPARE(scene.root->property("pagesC").toList().size(), 1);
        QPointer<QObject> preloaded = scene.root->property("pagesC").toList().first().value<QObject *>();
        QVERIFY(preloaded);
        QVERIFY(!listed(scene.object("stack"), "contentChildren").contains(preloaded.data()));
        delete preloaded.data();
        QCoreApplication::processEvents();

        QMetaObject::invokeMethod(router, "pushRoute", Q_ARG(QJSValue, scene.json("({route: 'c', data: 9})")));
        QCOMPARE(scene.callRoot("pageNames").toString(), QStringLiteral("home,preloading,c9"));
        QCOMPARE(scene.root->property("pagesC").toList().size(), 2);
        QCOMPARE(scene.callRoot("routeCount").toInt(), 3);
        QMetaObject::invokeMethod(router, "popRoute");
        QMetaObject::invokeMethod(router, "popRoute");
        QCOMPARE(scene.callRoot("pageNames").toString(), QStringLiteral("home"));
    }

    void actionsDestroyedDuringIncubation()
    {
        Scene scene("toolbar.qml");
        QVERIFY(scene.isValid());
        QQuickItem *layout = qobject_cast<QQuickItem *>(scene.object("layout"));
        const QVariantList actions = scene.callRoot("makeActions", 20).toList();
        QCOMPARE(actions.size(), 20);
        // Every second action dies before its delegates have finished incubating.
        QStringList survivors;
        for (int i = 0; i < actions.size(); ++i) {
            QObject *action = actions.at(i).value<QObject *>();
            if (i % 2) {
                delete action;
            } else {
                survivors << action->property("text").toString();
            }
        }
        QCOMPARE(listed(layout, "actions").size(), 10);
        QVERIFY(!listed(layout, "actions").contains(nullptr));

        // Delegates exist for the survivors only, and the layout places them all or folds some.
        auto delegateNames = [layout]() {
            QStringList names;
            const auto children = layout->childItems();
            for (QQuickItem *child : children) {
                if (child->objectName().startsWith(QLatin1String("full-"))) {
                    names << child->objectName().mid(5);
                }
            }
            names.sort();
            return names;
        };
        QStringList expected = survivors;
        expected.sort();
        QTRY_COMPARE(delegateNames(), expected);
        QTRY_VERIFY(layout->property("visibleWidth").toReal() > 0);
        const QList<QObject *> hidden = layout->property("hiddenActions").value<QList<QObject *>>();
        for (QObject *action : hidden) {
            QVERIFY(action);
            QVERIFY(survivors.contains(action->property("text").toString()));
        }
        // 10 actions of 50 in 600 (less the overflow button): all fit.
        QCOMPARE(hidden.size(), 0);
    }

    void wheelTargetDestroyedMidScroll()
    {
        Scene scene("wheel.qml");
        QVERIFY(scene.isValid());
        QObject *handler = scene.object("handler");
        QPointer<QQuickItem> first = qobject_cast<QQuickItem *>(scene.object("first"));
        QVERIFY(first);
        QCOMPARE(handler->property("target").value<QQuickItem *>(), first.data());

        QWheelEvent wheel(QPointF(100, 100), QPointF(100, 100), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&scene.view, &wheel);
        QTRY_VERIFY(first->property("contentY").toReal() > 0);
        // The handler's scrolling state is still running when its target dies.
        delete first.data();
        QCOMPARE(handler->property("target").value<QQuickItem *>(), nullptr);
        bool scrolled = true;
        QMetaObject::invokeMethod(handler, "scrollDown", Q_RETURN_ARG(bool, scrolled), Q_ARG(qreal, -1));
        QVERIFY(!scrolled);
        QTest::qWait(500);

        // A new target scrolls by wheel and by call.
        QQuickItem *second = qobject_cast<QQuickItem *>(scene.object("second"));
        handler->setProperty("target", QVariant::fromValue(second));
        QWheelEvent again(QPointF(100, 300), QPointF(100, 300), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&scene.view, &again);
        QTRY_VERIFY(second->property("contentY").toReal() > 0);
        const qreal after = second->property("contentY").toReal();
        QMetaObject::invokeMethod(handler, "scrollDown", Q_RETURN_ARG(bool, scrolled), Q_ARG(qreal, -1));
        QVERIFY(scrolled);
        QVERIFY(second->property("contentY").toReal() > after);
    }

    void iconsDestroyedWhileDownloading()
    {
        HoldingServer server;
        Scene scene("icons.qml");
        QVERIFY(scene.isValid());
        QList<QPointer<QQuickItem>> icons;
        // Six downloads: as many as the network access manager runs at once for one host.
        for (int i = 0; i < 6; ++i) {
            icons << scene.call(scene.root, "makeIcon", server.url(QStringLiteral("/icon%1.png").arg(i)), 20 * i).value<QQuickItem *>();
            QVERIFY(icons.last());
        }
        QTRY_COMPARE(server.held.size(), 6);
        // A third of the icons die with their downloads pending: each download is abandoned.
        for (int i = 0; i < icons.size(); i += 3) {
            delete icons.at(i).data();
        }
        QTRY_COMPARE(server.abandoned, 2);

        server.release(quadrantsPng());
        for (int i = 0; i < icons.size(); ++i) {
            if (i % 3) {
                QTRY_COMPARE(icons.at(i)->property("status").toInt(), 1 /* Ready */);
                QVERIFY(icons.at(i)->property("valid").toBool());
            }
        }
        QCOMPARE(server.abandoned, 2);
        // Each survivor shows what arrived: the download's 16 by 16 pixels.
        for (int i = 0; i < icons.size(); ++i) {
            if (i % 3) {
                QCOMPARE(icons.at(i)->property("paintedWidth").toReal(), 16.0);
            }
        }
    }

    void paletteSourcesDestroyedWhileJobsRun()
    {
        Scene scene("imagecolors.qml");
        QVERIFY(scene.isValid());
        QImage blue(64, 64, QImage::Format_ARGB32);
        blue.fill(QColor(0x20, 0x60, 0xe0));

        // Item sources die during their grab; image sources' owners die during their jobs.
        QList<QPointer<QObject>> colors;
        QList<QPointer<QQuickItem>> sources;
        for (int i = 0; i < 12; ++i) {
            QObject *c = scene.callRoot("makeColors").value<QObject *>();
            QQmlEngine::setObjectOwnership(c, QQmlEngine::CppOwnership);
            colors << c;
            if (i % 2) {
                auto source = scene.callRoot("makeSource").value<QQuickItem *>();
                sources << source;
                c->setProperty("source", QVariant::fromValue(source));
            } else {
                c->setProperty("source", blue);
            }
        }
        for (int i = 0; i < 12; ++i) {
            if (i % 4 == 1) {
                delete sources.at(i / 2).data();
            } else if (i % 4 == 2) {
                delete colors.at(i).data();
            }
        }
        QThreadPool::globalInstance()->waitForDone();
        for (int i = 0; i < 12; ++i) {
            QObject *c = colors.at(i);
            if (i % 4 == 2) {
                QVERIFY(!c);
                continue;
            }
            if (i % 4 == 1) {
                // The dead source reads as no source, and nothing was computed from it.
                QTRY_COMPARE(c->property("source"), QVariant());
                QVERIFY(c->property("palette").toList().isEmpty());
            } else {
                QTRY_VERIFY(!c->property("palette").toList().isEmpty());
                QTRY_COMPARE(firstColor(c), QColor(0x20, 0x60, 0xe0));
            }
        }
        // An object whose source died still works with a new one.
        QObject *survivor = colors.at(1);
        survivor->setProperty("source", blue);
        QTRY_COMPARE(firstColor(survivor), QColor(0x20, 0x60, 0xe0));
        qDeleteAll(QList<QObject *>{colors.at(0), colors.at(1), colors.at(3), colors.at(4), colors.at(5), colors.at(7),
                                    colors.at(8), colors.at(9), colors.at(11)});
    }

    void themeOwnerDestroyedWhileShared()
    {
        Scene scene("theme.qml");
        QVERIFY(scene.isValid());
        scene.callRoot("makeSharers", 5);
        const QVariantList sharers = scene.root->property("sharers").toList();
        QCOMPARE(sharers.size(), 5);
        for (const QVariant &s : sharers) {
            QTRY_COMPARE(s.value<QObject *>()->property("themeText").value<QColor>(), QColor(255, 0, 0));
        }

        // The owner dies while its record is shared; the sharers outlive it.
        delete scene.object("owner");
        QCoreApplication::processEvents();
        QObject *other = scene.object("other");
        for (int i = 0; i < sharers.size(); ++i) {
            auto item = sharers.at(i).value<QQuickItem *>();
            QVERIFY(item);
            QCOMPARE(item->parentItem(), nullptr);
            item->setParentItem(i % 2 ? qobject_cast<QQuickItem *>(other) : scene.root);
        }
        // Each follows its new owner, and keeps following it.
        for (int i = 0; i < sharers.size(); ++i) {
            QTRY_COMPARE(sharers.at(i).value<QObject *>()->property("themeText").value<QColor>(),
                         i % 2 ? QColor(0, 0, 255) : QColor(0, 255, 0));
        }
        QQmlProperty(other, QStringLiteral("Lumo.Theme.textColor"), qmlContext(other)).write(QColor(0, 0, 0));
        for (int i = 1; i < sharers.size(); i += 2) {
            QTRY_COMPARE(sharers.at(i).value<QObject *>()->property("themeText").value<QColor>(), QColor(0, 0, 0));
        }
    }

    void recyclersInBulk()
    {
        Scene scene("recyclers.qml");
        QVERIFY(scene.isValid());
        auto rootInt = [&scene](const char *name) {
            return scene.root->property(name).toInt();
        };
        auto flushDeletes = []() {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        };
        // One recycler stays throughout, so the row component keeps its pool.
        QPointer<QObject> keepAlive = scene.callRoot("makeRecyclers", 1).toList().first().value<QObject *>();
        QVariantList recyclers = scene.callRoot("makeRecyclers", 40).toList();
        QCOMPARE(rootInt("created"), 41);
        for (const QVariant &r : recyclers) {
            delete r.value<QObject *>();
        }
        flushDeletes();
        // All forty instances wait in the pool: a second batch reuses every one of them.
        recyclers = scene.callRoot("makeRecyclers", 40).toList();
        QCOMPARE(rootInt("created"), 41);
        QCOMPARE(rootInt("reused"), 40);
        for (const QVariant &r : recyclers) {
            delete r.value<QObject *>();
        }
        flushDeletes();
        QCOMPARE(rootInt("destroyed"), 0);

        // The component dies while its instances are pooled and one is shown: the pooled ones die
        // with it, none is ever handed out again.
        delete scene.object("row");
        flushDeletes();
        QTRY_VERIFY(rootInt("destroyed") >= 40);
        QVERIFY(keepAlive);
        delete keepAlive.data();
        flushDeletes();
        QCOMPARE(rootInt("destroyed"), 41);

        // A fresh component creates fresh instances.
        scene.root->setProperty("row", scene.callRoot("makeRow"));
        recyclers = scene.callRoot("makeRecyclers", 10).toList();
        QCOMPARE(rootInt("created"), 51);
        QCOMPARE(rootInt("reused"), 40);
        for (const QVariant &r : recyclers) {
            auto recycler = r.value<QQuickItem *>();
            QCOMPARE(recycler->childItems().size(), 1);
            QCOMPARE(recycler->height(), 30.0);
        }
    }
};

QTEST_MAIN(TestLifetimes)
#include "tst_lifetimes.moc"

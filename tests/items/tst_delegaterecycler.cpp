// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#include <messagecatcher.h>
#include <testpackage.h>

#include <QPointer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QSet>
#include <QSignalSpy>
#include <QTest>

namespace
{
QUrl fixture(const char *name)
{
    return QUrl::fromLocalFile(LumoranaTest::testSourceDir() + QStringLiteral("/items/data/") + QLatin1String(name));
}

void flushDeletes()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The one instance a recycler shows, or null.
QQuickItem *instanceOf(QQuickItem *recycler)
{
    const auto children = recycler->childItems();
    return children.size() == 1 ? children.first() : nullptr;
}
}

class TestDelegateRecycler : public QObject
{
    Q_OBJECT

    LumoranaTest::PackageDir m_package;
    QQmlEngine *m_engine = nullptr;
    QObject *m_root = nullptr;

    QQuickItem *root() const
    {
        return qobject_cast<QQuickItem *>(m_root);
    }

    // A recycler made from one of the fixture's recycler components, shown in the root item.
    QQuickItem *makeRecycler(const char *which = "recycler", QQmlContext *context = nullptr)
    {
        auto component = qvariant_cast<QQmlComponent *>(m_root->property(which));
        auto recycler = qobject_cast<QQuickItem *>(component->beginCreate(context ? context : qmlContext(m_root)));
        recycler->setParent(m_root);
        recycler->setParentItem(root());
        component->completeCreate();
        return recycler;
    }

    int rootInt(const char *name) const
    {
        return m_root->property(name).toInt();
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_package.isValid());
    }

    void init()
    {
        m_engine = new QQmlEngine;
        m_engine->addImportPath(LumoranaTest::importPath());
        QQmlComponent component(m_engine, fixture("recyclers.qml"));
        m_root = component.create();
        QVERIFY2(m_root, qPrintable(component.errorString()));
    }

    void cleanup()
    {
        delete m_root;
        m_root = nullptr;
        delete m_engine;
        m_engine = nullptr;
        flushDeletes();
    }

    void scrollingReusesInstances_data()
    {
        QTest::addColumn<QString>("kind");
        // Whether the view reuses its delegates too (reuseItems): it then keeps each recycler with
        // its instance instead of making a recycler per row.
        QTest::addColumn<bool>("reuse");
        // Whether the instances' contexts take the view's translation domain for their object.
        QTest::addColumn<bool>("domain");
        for (bool reuse : {false, true}) {
            const char *view = reuse ? "reusing view" : "plain view";
            QTest::addRow("list model, %s", view) << QStringLiteral("listModel") << reuse << false;
            QTest::addRow("array, %s", view) << QStringLiteral("array") << reuse << false;
            QTest::addRow("count, %s", view) << QStringLiteral("count") << reuse << false;
        }
        QTest::addRow("list model, plain view, translation domain") << QStringLiteral("listModel") << false << true;
        QTest::addRow("array, reusing view, translation domain") << QStringLiteral("array") << true << true;
    }

    void scrollingReusesInstances()
    {
        QFETCH(QString, kind);
        QFETCH(bool, reuse);
        QFETCH(bool, domain);
        QQuickView window;
        window.engine()->addImportPath(LumoranaTest::importPath());
        window.setInitialProperties({{QStringLiteral("kind"), kind}, {QStringLiteral("reuse"), reuse}, {QStringLiteral("domain"), domain}});
        window.setSource(fixture("recyclerlist.qml"));
        QVERIFY2(window.status() == QQuickView::Ready, qPrintable(window.errors().value(0).toString()));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QQuickItem *view = window.rootObject();
        // Ten rows fill the view; the eleventh starts at its lower edge.
        const int firstCreated = view->property("created").toInt();
        QCOMPARE(firstCreated, 11);

        // Down to the end, one row at a time, letting the view delete the rows it let go.
        const qreal end = view->property("contentHeight").toReal() - view->height();
        for (qreal y = 0; y <= end; y += 30) {
            view->setProperty("contentY", y);
            flushDeletes();
        }
        QCOMPARE(view->property("contentY").toReal(), end);

        // Only the rows shown at once, and the few a view creates before it deletes the rows it
        // scrolled past, were ever made; every other row got a pooled instance.
        const int created = view->property("created").toInt();
        const int reused = view->property("reusedCount").toInt();
        QVERIFY2(created <= firstCreated + 4, qPrintable(QString::number(created)));
        QVERIFY2(created + reused >= 300, qPrintable(QString::number(reused)));
        QVERIFY(view->property("pooledCount").toInt() >= reused);
        // A reused instance re-runs only the bindings that read a row value that changed.
        QCOMPARE(view->property("fixedEvaluations").toMap().value(QStringLiteral("count")).toInt(), created);
        // Made per row, unless the view keeps them too.
        const int wrappers = view->property("wrappers").toInt();
        QVERIFY2(reuse ? wrappers <= firstCreated + 4 : wrappers >= 300, qPrintable(QString::number(wrappers)));
        // Every row shown by a reused instance displays its own row's values.
        int reusedShown = 0;
        for (int row = 290; row < 300; ++row) {
            QQuickItem *recycler = nullptr;
            QMetaObject::invokeMethod(view, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, recycler), Q_ARG(int, row));
            QVERIFY(recycler);
            QQuickItem *instance = instanceOf(recycler);
            QVERIFY(instance);
            QCOMPARE(qmlContext(instance)->parentContext()->contextObject() == view, domain);
            reusedShown += instance->property("reuses").toInt() > 0;
            QCOMPARE(instance->property("shownIndex").toInt(), row);
            QCOMPARE(instance->property("recycler").value<QObject *>(), recycler);
            if (kind == QLatin1String("array")) {
                QCOMPARE(instance->property("shownModelData").toString(), QStringLiteral("name %1").arg(row));
            } else if (kind == QLatin1String("count")) {
                QCOMPARE(instance->property("shownModelData").toInt(), row);
            } else {
                QCOMPARE(instance->property("shownTitle").toString(), QStringLiteral("row %1").arg(row));
                QCOMPARE(instance->property("shownModelTitle").toString(), QStringLiteral("row %1").arg(row));
            }
            // The instance keeps its own height and the rows do not collapse onto each other.
            QCOMPARE(recycler->height(), 30.0);
            QCOMPARE(recycler->y(), row * 30.0);
            QCOMPARE(instance->width(), view->width());
        }
        QCOMPARE(reusedShown, 10);

        if (kind == QLatin1String("listModel")) {
            // Edits of a row shown by a reused instance reach it.
            QMetaObject::invokeMethod(view, "setTitle", Q_ARG(QVariant, 295), Q_ARG(QVariant, QStringLiteral("edited")));
            QQuickItem *recycler = nullptr;
            QMetaObject::invokeMethod(view, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, recycler), Q_ARG(int, 295));
            QCOMPARE(instanceOf(recycler)->property("shownTitle").toString(), QStringLiteral("edited"));
            // A role that changes its type reaches it too.
            QMetaObject::invokeMethod(view, "setTitle", Q_ARG(QVariant, 295), Q_ARG(QVariant, 42));
            QCOMPARE(instanceOf(recycler)->property("shownTitle").toString(), QStringLiteral("42"));

            // A row inserted above moves every shown row down by one index.
            QMetaObject::invokeMethod(view, "insertFirst", Q_ARG(QVariant, QStringLiteral("new first")));
            QCOMPARE(instanceOf(recycler)->property("shownIndex").toInt(), 296);
            QCOMPARE(instanceOf(recycler)->property("shownTitle").toString(), QStringLiteral("42"));
        }

        // Instances in the view's rows (and its current item, which it keeps) are in use; those
        // whose recycler the view keeps for later, as when it shrinks, wait as if in the pool.
        view->setHeight(150);
        QCoreApplication::processEvents();
        QSet<QQuickItem *> rows{view->property("currentItem").value<QQuickItem *>()};
        for (int row = 0; row < 300; ++row) {
            QQuickItem *recycler = nullptr;
            QMetaObject::invokeMethod(view, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, recycler), Q_ARG(int, row));
            rows.insert(recycler);
        }
        int kept = 0;
        const auto recyclers = view->property("contentItem").value<QQuickItem *>()->childItems();
        for (QQuickItem *recycler : recyclers) {
            if (QQuickItem *instance = instanceOf(recycler)) {
                kept += !rows.contains(recycler);
                QCOMPARE(instance->property("waiting").toBool(), !rows.contains(recycler));
            }
        }
        QVERIFY(reuse ? kept > 0 : kept == 0);
    }

    void followsRowsGivenAsContextProperties()
    {
        // Rows set as context properties, as C++ code may do, have no notify signal to follow;
        // their changes reach the instance all the same.
        QQmlContext rows(qmlContext(m_root));
        QObject first;
        first.setObjectName(QStringLiteral("first"));
        rows.setContextProperty(QStringLiteral("index"), 3);
        rows.setContextProperty(QStringLiteral("modelData"), QStringLiteral("three"));
        rows.setContextProperty(QStringLiteral("model"), &first);
        QQuickItem *recycler = makeRecycler("showingRecycler", &rows);
        QQuickItem *instance = instanceOf(recycler);
        QVERIFY(instance);
        QCOMPARE(instance->property("shownIndex").toInt(), 3);
        QCOMPARE(instance->property("shownModelData").toString(), QStringLiteral("three"));
        QCOMPARE(instance->property("shownModelName").toString(), QStringLiteral("first"));

        QObject second;
        second.setObjectName(QStringLiteral("second"));
        rows.setContextProperty(QStringLiteral("index"), 4);
        rows.setContextProperty(QStringLiteral("modelData"), QStringLiteral("four"));
        rows.setContextProperty(QStringLiteral("model"), &second);
        QCOMPARE(instance->property("shownIndex").toInt(), 4);
        QCOMPARE(instance->property("shownModelData").toString(), QStringLiteral("four"));
        QCOMPARE(instance->property("shownModelName").toString(), QStringLiteral("second"));
        delete recycler;
    }

    void poolIsBoundedPerComponent()
    {
        QQuickItem *keepAlive = makeRecycler();
        QList<QQuickItem *> recyclers;
        for (int i = 0; i < 45; ++i) {
            recyclers.append(makeRecycler());
        }
        QCOMPARE(rootInt("created"), 46);
        qDeleteAll(recyclers);
        flushDeletes();
        QCOMPARE(rootInt("pooledCount"), 40);
        QCOMPARE(rootInt("destroyed"), 5);

        // The last user lets go: every waiting instance goes, and its own one too.
        delete keepAlive;
        flushDeletes();
        QCOMPARE(rootInt("destroyed"), 46);

        // A fresh recycler creates again.
        makeRecycler();
        QCOMPARE(rootInt("created"), 47);
        QCOMPARE(rootInt("reusedCount"), 0);
    }

    void poolIsFirstInFirstOut()
    {
        QQuickItem *keepAlive = makeRecycler();
        QList<QQuickItem *> recyclers;
        QList<int> serials;
        for (int i = 0; i < 3; ++i) {
            recyclers.append(makeRecycler());
            serials.append(instanceOf(recyclers.last())->property("serial").toInt());
        }
        // Given back in the order 2, 0, 1.
        delete recyclers.at(2);
        delete recyclers.at(0);
        delete recyclers.at(1);
        QCOMPARE(rootInt("pooledCount"), 3);

        QList<int> reused;
        for (int i = 0; i < 3; ++i) {
            QQuickItem *recycler = makeRecycler();
            QQuickItem *instance = instanceOf(recycler);
            QCOMPARE(instance->parentItem(), recycler);
            QCOMPARE(instance->property("recycler").value<QObject *>(), recycler);
            reused.append(instance->property("serial").toInt());
        }
        QCOMPARE(reused, (QList<int>{serials.at(2), serials.at(0), serials.at(1)}));
        QCOMPARE(rootInt("created"), 4);
        QCOMPARE(rootInt("reusedCount"), 3);
        Q_UNUSED(keepAlive);
    }

    void switchingComponentsPoolsUnderTheOldOne()
    {
        QQuickItem *keepAlive = makeRecycler();
        QQuickItem *recycler = makeRecycler();
        QPointer<QQuickItem> first = instanceOf(recycler);
        QSignalSpy changed(recycler, SIGNAL(sourceComponentChanged()));

        recycler->setProperty("sourceComponent", m_root->property("rowB"));
        QCOMPARE(changed.count(), 1);
        QQuickItem *second = instanceOf(recycler);
        QVERIFY(second);
        QCOMPARE(second->property("kind").toString(), QStringLiteral("B"));
        QVERIFY(first);
        QCOMPARE(first->parentItem(), nullptr);
        QCOMPARE(rootInt("pooledCount"), 1);

        // The same component again changes nothing.
        recycler->setProperty("sourceComponent", m_root->property("rowB"));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(instanceOf(recycler), second);

        // The A instance waits for A: a new A recycler takes it.
        QQuickItem *another = makeRecycler();
        QCOMPARE(instanceOf(another), first.data());
        Q_UNUSED(keepAlive);
    }

    void instanceSwitchingItsRecycler_data()
    {
        QTest::addColumn<QByteArray>("switcher");
        QTest::addColumn<bool>("fromThePool");
        QTest::addColumn<int>("switchersLeft");
        // A new instance belongs to no pool once its recycler has moved on: it goes.
        QTest::newRow("on completion") << QByteArray("switchOnCompletion") << false << 0;
        // A reused one goes back to the pool it came from.
        QTest::newRow("on reuse") << QByteArray("switchOnReuse") << true << 2;
    }
    void instanceSwitchingItsRecycler()
    {
        QFETCH(QByteArray, switcher);
        QFETCH(bool, fromThePool);
        QFETCH(int, switchersLeft);
        const QVariant switching = m_root->property(switcher.constData());
        const QVariant rowB = m_root->property("rowB");
        QQuickItem *keepB = makeRecycler("recyclerB");
        if (fromThePool) {
            QQuickItem *keepSwitching = makeRecycler("emptyRecycler");
            keepSwitching->setProperty("sourceComponent", switching);
            QQuickItem *pooling = makeRecycler("emptyRecycler");
            pooling->setProperty("sourceComponent", switching);
            delete pooling;
        }

        QQuickItem *recycler = makeRecycler("emptyRecycler");
        QSignalSpy changed(recycler, SIGNAL(sourceComponentChanged()));
        recycler->setProperty("sourceComponent", switching);
        QCOMPARE(recycler->property("sourceComponent"), rowB);
        QCOMPARE(recycler->childItems().size(), 1);
        QPointer<QQuickItem> shown = instanceOf(recycler);
        QCOMPARE(shown->property("kind").toString(), QStringLiteral("B"));
        QCOMPARE(changed.count(), 1);
        flushDeletes();
        QCOMPARE(rootInt("switchersAlive"), switchersLeft);

        // Given back, the B instance waits for B and is what the next B recycler shows.
        delete recycler;
        QVERIFY(shown);
        QQuickItem *nextB = makeRecycler("recyclerB");
        QCOMPARE(instanceOf(nextB), shown.data());
        Q_UNUSED(keepB);
    }

    void writingNullShowsNothing()
    {
        QQuickItem *keepAlive = makeRecycler();
        QQuickItem *recycler = makeRecycler();
        QPointer<QQuickItem> instance = instanceOf(recycler);
        QSignalSpy changed(recycler, SIGNAL(sourceComponentChanged()));
        recycler->setProperty("sourceComponent", QVariant::fromValue<QQmlComponent *>(nullptr));
        QCOMPARE(changed.count(), 1);
        QVERIFY(recycler->childItems().isEmpty());
        QVERIFY(instance);
        QCOMPARE(rootInt("pooledCount"), 1);
        Q_UNUSED(keepAlive);
    }

    void resetKeepsTheInstanceUntilReplaced()
    {
        QQuickItem *keepAlive = makeRecycler();
        QQuickItem *recycler = makeRecycler();
        QPointer<QQuickItem> instance = instanceOf(recycler);
        QSignalSpy changed(recycler, SIGNAL(sourceComponentChanged()));
        QMetaProperty property = recycler->metaObject()->property(recycler->metaObject()->indexOfProperty("sourceComponent"));
        QVERIFY(property.reset(recycler));
        QCOMPARE(changed.count(), 0);
        QCOMPARE(instanceOf(recycler), instance.data());
        QCOMPARE(recycler->property("sourceComponent").value<QQmlComponent *>(), nullptr);

        // A new component replaces the kept instance instead of showing both.
        recycler->setProperty("sourceComponent", m_root->property("rowB"));
        flushDeletes();
        QVERIFY(!instance);
        QCOMPARE(instanceOf(recycler)->property("kind").toString(), QStringLiteral("B"));

        // A kept instance goes with its recycler.
        QVERIFY(property.reset(recycler));
        instance = instanceOf(recycler);
        delete recycler;
        flushDeletes();
        QVERIFY(!instance);
        Q_UNUSED(keepAlive);
    }

    void sizing()
    {
        QQuickItem *free = makeRecycler();
        QCOMPARE(free->implicitWidth(), 100.0);
        QCOMPARE(free->implicitHeight(), 30.0);
        QQuickItem *instance = instanceOf(free);
        instance->setImplicitWidth(120);
        QCOMPARE(free->implicitWidth(), 120.0);

        QQuickItem *fixed = makeRecycler("fixedWidthRecycler");
        QCOMPARE(instanceOf(fixed)->width(), 150.0);
        fixed->setWidth(180);
        QCOMPARE(instanceOf(fixed)->width(), 180.0);
        fixed->setHeight(44);
        QCOMPARE(instanceOf(fixed)->height(), 44.0);
        QCOMPARE(instanceOf(fixed)->position(), QPointF(0, 0));
    }

    void sizeFollowsTheRecyclerShowingTheInstance()
    {
        QQuickItem *keepAlive = makeRecycler();
        QQuickItem *first = makeRecycler();
        QPointer<QQuickItem> instance = instanceOf(first);
        // Switched to B, the first recycler follows its B instance; its A instance waits.
        first->setProperty("sourceComponent", m_root->property("rowB"));
        QCOMPARE(first->implicitWidth(), 50.0);
        instance->setImplicitWidth(130);
        QCOMPARE(first->implicitWidth(), 50.0);

        // Whichever recycler shows the instance next follows it, and only that one.
        QQuickItem *second = makeRecycler();
        QCOMPARE(instanceOf(second), instance.data());
        QCOMPARE(second->implicitWidth(), 130.0);
        instance->setImplicitHeight(44);
        QCOMPARE(second->implicitHeight(), 44.0);
        QCOMPARE(first->implicitHeight(), 20.0);
        Q_UNUSED(keepAlive);
    }

    void focusReachesTheInstance_data()
    {
        QTest::addColumn<int>("reason");
        QTest::newRow("mouse") << int(Qt::MouseFocusReason);
        QTest::newRow("tab") << int(Qt::TabFocusReason);
        QTest::newRow("other") << int(Qt::OtherFocusReason);
    }

    void focusReachesTheInstance()
    {
        QFETCH(int, reason);
        QQuickView window;
        window.engine()->addImportPath(LumoranaTest::importPath());
        window.setSource(fixture("recyclers.qml"));
        window.show();
        window.requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QObject *root = window.rootObject();
        auto component = qvariant_cast<QQmlComponent *>(root->property("recycler"));
        auto recycler = qobject_cast<QQuickItem *>(component->create(qmlContext(root)));
        recycler->setParent(root);
        recycler->setParentItem(window.rootObject());
        QQuickItem *instance = instanceOf(recycler);
        recycler->forceActiveFocus(Qt::FocusReason(reason));
        QVERIFY(recycler->hasActiveFocus());
        QVERIFY(instance->hasFocus());
        QVERIFY(instance->hasActiveFocus());
        delete recycler;
    }

    void badComponents()
    {
        LumoranaTest::MessageCatcher catcher;
        QQuickItem *inner = makeRecycler("innerComponentRecycler");
        QCOMPARE(catcher.warnings(), QStringList{"Error: source components cannot be declared inside DelegateRecycler"});
        QCOMPARE(inner->property("sourceComponent").value<QQmlComponent *>(), nullptr);
        QVERIFY(inner->childItems().isEmpty());

        catcher.clear();
        QQuickItem *recycler = makeRecycler("emptyRecycler");
        recycler->setProperty("sourceComponent", m_root->property("notAnItem"));
        flushDeletes();
        QCOMPARE(catcher.warnings().size(), 1);
        QVERIFY(recycler->childItems().isEmpty());
        delete recycler;
    }

    void noContextShowsNothing()
    {
        // A component made in C++ has no creation context, and no ancestor of the recycler has one.
        LumoranaTest::MessageCatcher catcher;
        QQmlComponent component(m_engine);
        component.setData("import QtQuick 2.15\nItem {}", QUrl());
        QVERIFY(component.isReady());
        QQuickItem parentless;
        QQuickItem *recycler = makeRecycler("emptyRecycler");
        recycler->setParentItem(&parentless);
        recycler->setProperty("sourceComponent", QVariant::fromValue(&component));
        QCOMPARE(catcher.warnings().size(), 1);
        QVERIFY(recycler->childItems().isEmpty());
        delete recycler;
    }

    void instanceWhoseContextDiedIsNotReused()
    {
        // A component made in C++ has no creation context: the instance's context belongs to the
        // nearest ancestor with one, here a holder that goes away while the instance waits.
        QQmlComponent component(m_engine);
        component.setData("import QtQuick 2.15\nItem {}", QUrl(QStringLiteral("contextless.qml")));
        QQuickItem *keepAlive = makeRecycler("emptyRecycler");
        keepAlive->setProperty("sourceComponent", QVariant::fromValue(&component));

        auto holder = qobject_cast<QQuickItem *>(makeRecycler("holder"));
        QQuickItem *recycler = makeRecycler("emptyRecycler");
        recycler->setParentItem(holder);
        recycler->setProperty("sourceComponent", QVariant::fromValue(&component));
        QPointer<QQuickItem> waiting = instanceOf(recycler);
        QVERIFY(waiting);
        delete recycler;
        QVERIFY(waiting);
        delete holder;

        QQuickItem *next = makeRecycler("emptyRecycler");
        next->setProperty("sourceComponent", QVariant::fromValue(&component));
        QVERIFY(instanceOf(next));
        QVERIFY(!waiting);
        delete next;
        delete keepAlive;
        flushDeletes();
    }

    void destroyedComponentDropsItsPool()
    {
        QQmlComponent *component = new QQmlComponent(m_engine);
        component->setData("import QtQuick 2.15\nItem {}", QUrl(QStringLiteral("dropped.qml")));
        QQuickItem *keepAlive = makeRecycler("emptyRecycler");
        QQuickItem *recycler = makeRecycler("emptyRecycler");
        keepAlive->setProperty("sourceComponent", QVariant::fromValue(component));
        recycler->setProperty("sourceComponent", QVariant::fromValue(component));
        QPointer<QQuickItem> waiting = instanceOf(recycler);
        delete recycler;
        QVERIFY(waiting);
        QCOMPARE(waiting->parentItem(), nullptr);
        delete component;
        QVERIFY(!waiting);
        delete keepAlive;
        flushDeletes();
    }
};

QTEST_MAIN(TestDelegateRecycler)
#include "tst_delegaterecycler.moc"

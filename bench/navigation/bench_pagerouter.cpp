// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
// Run by hand: QT_QPA_PLATFORM=offscreen build/bench/navigation/bench_pagerouter
// Pairs: a router pushing and popping fresh pages beside a StackView doing the same with the same
// page component, cached pages beside fresh ones, and navigateToRoute over N routes (N - 1 cached
// pages and a fresh last one) beside what an application would do instead: from an empty stack,
// pushing the same N routes one by one; from a stack that keeps all but the last route, popping
// the last and pushing the new one. Each side starts from the same stack, the pages the preparation
// let go are deleted before the clock starts, and those the timed step lets go are deleted within
// it.
#include "lumoranabench.h"

#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QTest>

namespace
{
// A page with some weight: creating it is what the cache saves.
const QByteArray application = R"(import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import org.zeq.lumorana 2.14
Item {
    id: root
    property int created: 0
    property alias router: router
    ColumnView { id: stack; width: 1200; height: 600 }
    QQC2.StackView { id: plainStack; width: 1200; height: 600; initialItem: page }
    Component {
        id: page
        Item {
            Component.onCompleted: root.created += 1
            Column {
                Repeater {
                    model: 40
                    Rectangle { width: 100; height: 10; color: index % 2 ? "red" : "blue"; Text { text: index } }
                }
            }
        }
    }
    PageRouter {
        id: router
        pageStack: stack
        initialRoute: "home"
        // Room for every cached page of the largest stack measured.
        cacheCapacity: 1000
        PageRoute { name: "home"; component: page }
        PageRoute { name: "cached"; cache: true; component: page }
        PageRoute { name: "fresh"; component: page }
    }
    function cycle(route, times) {
        for (var i = 0; i < times; ++i) {
            router.pushRoute(route)
            router.popRoute()
        }
    }
    function cycleStack(times) {
        for (var i = 0; i < times; ++i) {
            plainStack.push(page, {}, QQC2.StackView.Immediate)
            plainStack.pop(QQC2.StackView.Immediate)
        }
    }
    function tenRoutes(last) {
        return someRoutes(10, last)
    }
    function someRoutes(count, last) {
        var routes = []
        for (var i = 0; i < count - 1; ++i)
            routes.push({route: "cached", data: i})
        routes.push({route: "fresh", data: last})
        return routes
    }
    function pushRoutes(count, last) {
        for (var i = 0; i < count - 1; ++i)
            router.pushRoute({route: "cached", data: i})
        router.pushRoute({route: "fresh", data: last})
    }
}
)";
}

class BenchPageRouter : public QObject
{
    Q_OBJECT

    QQmlEngine *m_engine = nullptr;
    QObject *m_root = nullptr;

    QVariant run(const QString &expression)
    {
        QQmlExpression script(qmlContext(m_root), m_root, expression);
        const QVariant result = script.evaluate();
        if (script.hasError()) {
            qWarning() << script.error().toString();
        }
        return result;
    }
    qint64 timeOf(const QString &expression)
    {
        QElapsedTimer timer;
        timer.start();
        run(expression);
        // Pages that left are deleted later; that work belongs to the navigation too.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return timer.nsecsElapsed();
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_engine = new QQmlEngine(this);
        m_engine->addImportPath(QStringLiteral(LUMORANA_QML_IMPORT_DIR));
        QQmlComponent component(m_engine);
        component.setData(application, QUrl(QStringLiteral("bench.qml")));
        m_root = component.create();
        QVERIFY2(m_root, qPrintable(component.errorString()));
    }
    void cleanupTestCase()
    {
        delete m_root;
    }

    void cachedPushPop()
    {
        run("cycle('cached', 1)");
        const int created = run("created").toInt();
        QBENCHMARK {
            run("cycle('cached', 1000)");
        }
        // Every push after the first one is a cache hit.
        QCOMPARE(run("created").toInt(), created);
    }

    void freshPushPop()
    {
        QBENCHMARK {
            run("cycle('fresh', 1000)");
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    // The peer of freshPushPop, so that both sides can be profiled alone.
    void stackPushPop()
    {
        QBENCHMARK {
            run("cycleStack(1000)");
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    void navigateOverTenRoutes()
    {
        run("router.navigateToRoute(tenRoutes(0))");
        int last = 0;
        QBENCHMARK {
            run(QStringLiteral("router.navigateToRoute(tenRoutes(%1))").arg(++last));
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        QCOMPARE(run("router.currentRoutes().length").toInt(), 10);
    }

    void pairs()
    {
        run("router.navigateToRoute('home'); cycle('cached', 1); cycleStack(1)");
        auto timed = [this](const char *expression) {
            return [this, expression] { return timeOf(QString::fromLatin1(expression)) / 1e6; };
        };
        const auto [fresh, stack] = LumoranaBench::interleaved(timed("cycle('fresh', 300)"), timed("cycleStack(300)"));
        LumoranaBench::reportPair(QStringLiteral("router 300 fresh push+pop vs StackView"), fresh, stack, QStringLiteral("ms"));

        const auto [cached, uncached] = LumoranaBench::interleaved(timed("cycle('cached', 300)"), timed("cycle('fresh', 300)"));
        LumoranaBench::reportPair(QStringLiteral("router 300 cached push+pop vs fresh"), cached, uncached, QStringLiteral("ms"));

        int last = 0;
        for (int count : {10, 30, 100}) {
            // Both sides end on the same routes: count - 1 cached pages and a fresh last one.
            auto check = [this, count] {
                if (run("router.currentRoutes().length").toInt() != count) {
                    qFatal("not %d routes", count);
                }
            };
            // The cached pages exist before either side is timed.
            run(QStringLiteral("router.navigateToRoute(someRoutes(%1, %2))").arg(count).arg(last++));
            const auto prepare = [this](const QString &expression) {
                run(expression);
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            };

            // From an empty stack: every cached page is restored and the last one made, on both sides.
            const auto [navigate, build] = LumoranaBench::interleaved(
                [&] {
                    prepare(QStringLiteral("router.navigateToRoute([])"));
                    const double ms = timeOf(QStringLiteral("router.navigateToRoute(someRoutes(%1, %2))").arg(count).arg(last++)) / 1e6;
                    check();
                    return ms;
                },
                [&] {
                    prepare(QStringLiteral("router.navigateToRoute([])"));
                    const double ms = timeOf(QStringLiteral("pushRoutes(%1, %2)").arg(count).arg(last++)) / 1e6;
                    check();
                    return ms;
                },
                LumoranaBench::rounds() * 3);
            LumoranaBench::reportPair(QStringLiteral("router navigateToRoute %1 routes vs %1 pushes").arg(count), navigate, build,
                                      QStringLiteral("ms"));

            // Only the last route changes. navigateToRoute gives every route it keeps a new page, as it
            // promises, so it makes count pages where a pop and a push make one.
            const auto [replace, popPush] = LumoranaBench::interleaved(
                [&] {
                    prepare(QStringLiteral("router.navigateToRoute(someRoutes(%1, %2))").arg(count).arg(last++));
                    const double ms = timeOf(QStringLiteral("router.navigateToRoute(someRoutes(%1, %2))").arg(count).arg(last++)) / 1e6;
                    check();
                    return ms;
                },
                [&] {
                    prepare(QStringLiteral("router.navigateToRoute(someRoutes(%1, %2))").arg(count).arg(last++));
                    const double ms = timeOf(QStringLiteral("router.popRoute(); router.pushRoute({route: 'fresh', data: %1})").arg(last++)) / 1e6;
                    check();
                    return ms;
                },
                LumoranaBench::rounds() * 3);
            LumoranaBench::reportPair(QStringLiteral("router navigateToRoute keeping %1 of %2 routes vs pop + push").arg(count - 1).arg(count),
                                      replace, popPush, QStringLiteral("ms"));
        }
    }
};

QTEST_MAIN(BenchPageRouter)
#include "bench_pagerouter.moc"

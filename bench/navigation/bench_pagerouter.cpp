// Run by hand: QT_QPA_PLATFORM=offscreen build/bench/navigation/bench_pagerouter
#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QTest>

namespace
{
// A page with some weight: creating it is what the cache saves.
const QByteArray application = R"(import QtQuick 2.15
import org.zeq.lumorana 2.14
Item {
    id: root
    property int created: 0
    property alias router: router
    ColumnView { id: stack; width: 1200; height: 600 }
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
    function tenRoutes(last) {
        var routes = []
        for (var i = 0; i < 9; ++i)
            routes.push({route: "cached", data: i})
        routes.push({route: "fresh", data: last})
        return routes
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

    void ratios()
    {
        run("router.navigateToRoute('home'); cycle('cached', 1)");
        const qint64 cached = timeOf("cycle('cached', 1000)");
        const qint64 fresh = timeOf("cycle('fresh', 1000)");
        qInfo("1000 pushes and pops: fresh pages take %.1f times as long as cached ones", double(fresh) / double(cached));

        run("router.navigateToRoute(tenRoutes(0))");
        const qint64 navigate = timeOf("router.navigateToRoute(tenRoutes(1))");
        run("router.navigateToRoute('home')");
        const qint64 build = timeOf("for (var i = 0; i < 9; ++i) router.pushRoute({route: 'fresh', data: i}); router.pushRoute({route: 'fresh', data: 1})");
        qInfo("navigateToRoute over 10 routes: %.2f times the cost of pushing 10 fresh pages", double(navigate) / double(build));
    }
};

QTEST_MAIN(BenchPageRouter)
#include "bench_pagerouter.moc"

// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#include "fixture.h"
#include <httpserver.h>

#include <messagecatcher.h>

#include <QPointer>
#include <algorithm>
#include <QQmlComponent>
#include <QSignalSpy>
#include <QQuickItem>
#include <QTest>

// Scripts drive the router of a loaded application, and most tests compare what the stack shows,
// pageNames(), with what the router believes is on it, routes(). The two must name the same routes
// in the same order, also after failures, asynchronous loads and pages deleted from outside.
class TestPageRouter : public QObject
{
    Q_OBJECT

    QScopedPointer<Fixture> m_app;

    QString routes()
    {
        return m_app->run("routeNames()").toString();
    }
    int currentIndex()
    {
        return m_app->run("stack.currentIndex").toInt();
    }
    // Callers pass a component that lives in their own scope, so it is destroyed at the end of the
    // test, before the next init() takes the application down.
    void setComponent(const QString &route, QQmlComponent *component)
    {
        QVERIFY(m_app->object(QStringLiteral("route('%1')").arg(route))->setProperty("component", QVariant::fromValue(component)));
    }
    QStringList criticals(const LumoranaTest::MessageCatcher &catcher)
    {
        // Plain warnings are left out, so a test can compare the complete list of critical
        // messages without being upset by others.
        return catcher.messages(QtCriticalMsg);
    }

private Q_SLOTS:
    void init()
    {
        // A fresh application per test; the previous one goes first.
        m_app.reset();
        // Given straight to the first reset(), the new application would be constructed while the
        // old one was still alive.
        m_app.reset(new Fixture);
        QCOMPARE(m_app->loadRouterApplication(), QString());
    }

    void initialRouteIsPushedAtCompletion()
    {
        // Nothing has been pushed by the test: the router placed this page itself while the
        // application loaded.
        QCOMPARE(m_app->pageNames(), QStringLiteral("home"));
        QCOMPARE(routes(), QStringLiteral("home"));
        QCOMPARE(currentIndex(), 0);
        QCOMPARE(m_app->object("page(0).parent"), m_app->object("stack.contentItem"));
        // Pages belong to the router.
        QCOMPARE(m_app->page(0)->parent(), m_app->object("router"));
    }

    void pushAndPopWithData()
    {
        m_app->run("router.pushRoute('a')");
        // route and data have a meaning of their own; other keys, such as title, are set as
        // properties of the page.
        m_app->run("router.pushRoute({route: 'b', data: {id: 7}, title: 'Seven'})");
        QCOMPARE(m_app->pageNames(), QStringLiteral("home,a,b"));
        QCOMPARE(currentIndex(), 2);
        // Extra properties and the route are in place before the page completes.
        QCOMPARE(m_app->run("page(2).title").toString(), QStringLiteral("Seven"));
        QCOMPARE(m_app->run("page(2).titleAtCompletion").toString(), QStringLiteral("Seven"));
        QCOMPARE(m_app->run("page(2).dataAtCompletion.id").toInt(), 7);
        // The data must also be reachable from objects within the page, at different depths, and
        // not just from its root.
        QCOMPARE(m_app->run("page(2).inner.routeData.id").toInt(), 7);
        QCOMPARE(m_app->run("page(2).inner.deep.routeData.id").toInt(), 7);
        QCOMPARE(m_app->run("page(2).held.routeData.id").toInt(), 7);
        QCOMPARE(m_app->run("page(1).dataNow() === undefined").toBool(), true);
        // Routes come back in the form they were given: a key that wasn't set, such as data for
        // "a", is absent rather than null.
        QCOMPARE(m_app->run("JSON.stringify(router.currentRoutes())").toString(),
                 QStringLiteral("[{\"route\":\"home\"},{\"route\":\"a\"},{\"route\":\"b\",\"data\":{\"id\":7},\"title\":\"Seven\"}]"));

        m_app->run("router.popRoute()");
        QCOMPARE(m_app->pageNames(), QStringLiteral("home,a"));
        QCOMPARE(currentIndex(), 1);
        // The initial route has no special protection and can be popped like the others, which
        // leaves the stack empty.
        m_app->run("router.popRoute(); router.popRoute()");
        QCOMPARE(m_app->pageNames(), QString());
        QCOMPARE(m_app->run("router.currentRoutes().length").toInt(), 0);
        QCOMPARE(m_app->run("Array.isArray(router.currentRoutes())").toBool(), true);
        // Popping an empty router does nothing.
        m_app->run("router.popRoute()");
        // An index of -1 stands for the empty stack.
        QCOMPARE(currentIndex(), -1);
    }

    void cachedRoutesComeBack_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<bool>("samePage");
        QTest::newRow("cached, same data") << "{route: 'b', data: 1}" << "{route: 'b', data: 1}" << true;
        // The two literals are separate objects, so a hit here needs a comparison by content,
        // nested array included.
        QTest::newRow("cached, equal object data") << "{route: 'b', data: {n: [1, 2]}}" << "{route: 'b', data: {n: [1, 2]}}" << true;
        QTest::newRow("cached, no data") << "'b'" << "'b'" << true;
        // Data is part of what identifies a cached page: the same route with another value gets
        // another page.
        QTest::newRow("cached, other data") << "{route: 'b', data: 1}" << "{route: 'b', data: 2}" << false;
        QTest::newRow("not cached") << "{route: 'a', data: 1}" << "{route: 'a', data: 1}" << false;
    }
    void cachedRoutesComeBack()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(bool, samePage);

        m_app->run(QStringLiteral("router.pushRoute(%1)").arg(first));
        // The home page is at index 0, so the pushed one is at 1. The QPointer matters for "a",
        // whose page may be deleted before the comparison.
        QPointer<QObject> pushed = m_app->page(1);
        QVERIFY(pushed);
        m_app->run("router.popRoute()");
        m_app->run(QStringLiteral("router.pushRoute(%1)").arg(second));
        QCOMPARE(m_app->page(1) == pushed, samePage);
        QCOMPARE(currentIndex(), 1);
        QCOMPARE(m_app->run("stack.currentItem === page(1)").toBool(), true);
        // Only "a" has to vanish here. "b" with other data is still in the cache, so its page
        // rightly stays alive.
        if (!samePage && first.contains("'a'")) {
            QTRY_VERIFY(!pushed);
        }
    }

    void cacheHitKeepsPageStateAndUpdatesProperties()
    {
        m_app->run("router.pushRoute({route: 'b', data: 1, title: 'one'})");
        // This marks the page. It has completed once, so it now holds 11; a newly made page would
        // show 1, and one completed a second time 12.
        m_app->run("page(1).completions += 10");
        m_app->run("router.popRoute()");
        // The title differs from the first push, yet the page is found: extra properties aren't
        // part of the key. They are written to the page again and must show up in the routes and
        // in params as well.
        m_app->run("router.pushRoute({route: 'b', data: 1, title: 'again'})");
        QCOMPARE(m_app->run("page(1).completions").toInt(), 11);
        QCOMPARE(m_app->run("page(1).title").toString(), QStringLiteral("again"));
        QCOMPARE(m_app->run("router.currentRoutes()[1].title").toString(), QStringLiteral("again"));
        QCOMPARE(m_app->run("router.params.title").toString(), QStringLiteral("again"));
    }

    void evictionFollowsTheCostBudget()
    {
        m_app->run("router.cacheCapacity = 2");
        QCOMPARE(m_app->run("router.cacheCapacity").toInt(), 2);
        QList<QPointer<QObject>> cached;
        for (int i = 1; i <= 3; ++i) {
            // Different data gives each push its own cache entry, so the three pages compete for
            // the budget instead of replacing one another.
            m_app->run(QStringLiteral("router.pushRoute({route: 'b', data: %1})").arg(i));
            // The page is taken while it is on the stack; after the pop it can't be reached by
            // index.
            cached.append(m_app->page(1));
            m_app->run("router.popRoute()");
        }
        // The first one cached is the first to go.
        QTRY_VERIFY(!cached.at(0));
        // Three entries of cost 1 exceed the capacity of 2 by one, so a single eviction is enough.
        QVERIFY(cached.at(1) && cached.at(2));

        // "c" costs two: it alone fills the budget.
        m_app->run("router.pushRoute('c')");
        QPointer<QObject> expensive = m_app->page(1);
        m_app->run("router.popRoute()");
        // With "c" in, the total would be 1 + 1 + 2 = 4, and dropping one page leaves 3; both have
        // to go.
        QTRY_VERIFY(!cached.at(1));
        QTRY_VERIFY(!cached.at(2));
        QVERIFY(expensive);

        // Lowering the capacity below the cost of 2 evicts by itself, without another page being
        // cached.
        m_app->run("router.cacheCapacity = 1");
        QTRY_VERIFY(!expensive);

        // After all these evictions the cache must still store and find pages.
        m_app->run("router.cacheCapacity = 10; router.pushRoute({route: 'b', data: 9})");
        QPointer<QObject> nine = m_app->page(1);
        m_app->run("router.popRoute(); router.pushRoute({route: 'b', data: 9})");
        QCOMPARE(m_app->page(1), nine.data());
    }

    void routesOfNoCostStillLeaveTheCache_data()
    {
        QTest::addColumn<int>("cost");
        QTest::newRow("zero") << 0;
        QTest::newRow("negative") << -7;
    }
    void routesOfNoCostStillLeaveTheCache()
    {
        QFETCH(int, cost);
        // The cost is changed before the first push, so all the cached pages are entered with it.
        m_app->run(QStringLiteral("route('b').cost = %1; router.cacheCapacity = 5").arg(cost));
        QList<QPointer<QObject>> cached;
        for (int i = 0; i < 40; ++i) {
            m_app->run(QStringLiteral("router.pushRoute({route: 'b', data: %1}); router.popRoute()").arg(i));
            // The page has already been popped within the script, so it is fetched through lastB
            // instead of its index.
            cached.append(m_app->object("lastB"));
        }
        // Each counts as one: the five last ones stay, the others go.
        QTRY_COMPARE(std::count_if(cached.cbegin(), cached.cend(), [](const QPointer<QObject> &p) { return !p.isNull(); }), 5L);
        // Of the entries 0 to 39, the five newest are 35 to 39; a count of five alone wouldn't
        // show that the right ones stayed.
        for (int i = 35; i < 40; ++i) {
            QVERIFY(cached.at(i));
        }
    }

    void writablePropertiesNotify_data()
    {
        QTest::addColumn<QString>("object");
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<QString>("value");
        // Object and value are pieces of script, hence the inner quotes. Each value must differ
        // from the property's current one, or the first write would rightly stay silent.
        QTest::newRow("route name") << "route('x')" << QByteArray("name") << "'y'";
        QTest::newRow("route component") << "route('x')" << QByteArray("component") << "route('a').component";
        QTest::newRow("route cache") << "route('x')" << QByteArray("cache") << "true";
        QTest::newRow("route cost") << "route('x')" << QByteArray("cost") << "4";
        QTest::newRow("router cache capacity") << "router" << QByteArray("cacheCapacity") << "3";
        QTest::newRow("router pool capacity") << "router" << QByteArray("preloadedPoolCapacity") << "3";
        QTest::newRow("router initial route") << "router" << QByteArray("initialRoute") << "'a'";
    }
    // Bindings on them follow, and writing the same value again stays quiet.
    void writablePropertiesNotify()
    {
        QFETCH(QString, object);
        QFETCH(QByteArray, property);
        QFETCH(QString, value);
        QObject *target = m_app->object(object);
        QVERIFY(target);
        // The notify signal is looked up through the meta object, so one test body serves
        // properties of different classes, and a property without such a signal fails here.
        const QMetaProperty meta = target->metaObject()->property(target->metaObject()->indexOfProperty(property));
        QVERIFY(meta.hasNotifySignal());
        QSignalSpy spy(target, meta.notifySignal());
        const QString assignment = QStringLiteral("%1.%2 = %3").arg(object, QString::fromLatin1(property), value);
        m_app->run(assignment);
        // The first write changes the value and signals once; the second writes the same value, so
        // the count must still be 1.
        QCOMPARE(spy.count(), 1);
        m_app->run(assignment);
        QCOMPARE(spy.count(), 1);
    }

    void pageDestroyedWhileCachedIsMadeAnew()
    {
        m_app->run("router.pushRoute('b')");
        QPointer<QObject> pushed = m_app->page(1);
        m_app->run("router.popRoute()");
        // The page is deleted behind the router's back while it sits in the cache. The next push
        // must not return the dead pointer as a hit.
        delete pushed.data();
        m_app->run("router.pushRoute('b')");
        QVERIFY(m_app->page(1));
        QCOMPARE(m_app->pageNames(), QStringLiteral("home,b"));
    }

    void pageDestroyedOnTheStackLeavesTheRoutes()
    {
        m_app->run("router.pushRoute('a'); router.pushRoute('x')");
        // This removes "a" from the middle of home, a, x, and the router has to close the gap in
        // its own list without being told.
        delete m_app->page(1);
        QCOMPARE(m_app->pageNames(), QStringLiteral("home,x"));
        QCOMPARE(routes(), QStringLiteral("home,x"));
        // The pop must take "x", which has moved from index 2 to 1.
        m_app->run("router.popRoute()");
        QCOMPARE(m_app->pageNames(), QStringLiteral("home"));
        QCOMPARE(routes(), QStringLiteral("home"));
    }

    void navigateKeepsWhatStaysTheSame()
    {
        // The list replaces the whole stack, the home page included; it isn't added on top.
        m_app->run("router.navigateToRoute(['a', 'c'])");
        QCOMPARE(m_app->pageNames(), QStringLiteral("a,c"));
        QPointer<QObject> a = m_app->page(0);
        QPointer<QObject> c = m_app->page(1);
        m_app->run("router.navigateToRoute(['a', {route: 'b', title: 'bee'}])");
        QCOMPARE(m_app->pageNames(), QStringLiteral("a,b"));
        QCOMPARE(routes(), QStringLiteral("a,b"));
        QCOMPARE(currentIndex(), 1);
        QCOMPARE(m_app->run("page(1).title").toString(), QStringLiteral("bee"));
        // "a" is kept but gets a new page; the old one goes.
        QVERIFY(m_app->page(0) != a);
        QTRY_VERIFY(!a);
        // "c" went to the cache.
        QVERIFY(c);
        m_app->run("router.pushRoute('c')");
        // Both times "c" was given without data, so the push finds the page that the navigation
        // moved to the cache.
        QCOMPARE(m_app->page(2), c.data());

        // A shorter list drops the rest.
        m_app->run("router.navigateToRoute('x')");
        QCOMPARE(m_app->pageNames(), QStringLiteral("x"));
        QCOMPARE(routes(), QStringLiteral("x"));
    }

    void routeActiveIsAPrefixTest_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<bool>("active");
        QTest::newRow("outermost") << "'home'" << true;
        QTest::newRow("prefix") << "['home', 'b']" << true;
        QTest::newRow("whole stack") << "['home', 'b', 'a']" << true;
        QTest::newRow("longer than stack") << "['home', 'b', 'a', 'x']" << false;
        // "b" is on the stack, but the comparison starts at the outermost route, which is "home".
        QTest::newRow("not outermost") << "'b'" << false;
        QTest::newRow("matching data") << "['home', {route: 'b', data: 2}]" << true;
        QTest::newRow("other data") << "['home', {route: 'b', data: 1}]" << false;
        // A route given without data doesn't ask about it, so it matches although the one on the
        // stack has data 2. This differs from the cache, where the data has to be equal.
        QTest::newRow("no data matches any") << "['home', {route: 'b'}]" << true;
        // An empty list is a prefix of every stack.
        QTest::newRow("empty list") << "[]" << true;
        QTest::newRow("number") << "5" << false;
    }
    void routeActiveIsAPrefixTest()
    {
        QFETCH(QString, route);
        QFETCH(bool, active);
        // With the initial route this makes the stack home, b with data 2, a, against which the
        // rows are tested.
        m_app->run("router.pushRoute({route: 'b', data: 2}); router.pushRoute('a')");
        QCOMPARE(m_app->run(QStringLiteral("router.routeActive(%1)").arg(route)).toBool(), active);
    }

    void bringToView()
    {
        m_app->run("router.pushRoute({route: 'a', data: 'one'}); router.pushRoute('x')");
        // The current index is 2 at this point. A fraction is cut off, not rounded: 1.9 selects
        // page 1, while rounding would leave the index where it is.
        m_app->run("router.bringToView(1.9)");
        QCOMPARE(currentIndex(), 1);
        m_app->run("router.bringToView('home')");
        QCOMPARE(currentIndex(), 0);
        m_app->run("router.bringToView({route: 'a', data: 'one'})");
        QCOMPARE(currentIndex(), 1);
        // Numbers out of range change nothing.
        for (const char *number : {"7", "NaN", "Infinity", "-1e12", "1e12"}) {
            m_app->run(QStringLiteral("router.bringToView(%1)").arg(QLatin1String(number)));
            QCOMPARE(currentIndex(), 1);
        }

        LumoranaTest::MessageCatcher catcher;
        // The name is on the stack but with other data, so it doesn't count as found: one warning,
        // and the view stays.
        m_app->run("router.bringToView({route: 'a', data: 'two'})");
        QCOMPARE(catcher.warnings(), QStringList{"Route \"a\" with data QVariant(QString, \"two\") is not on the current stack of routes."});
        QCOMPARE(currentIndex(), 1);
    }

    void paramsFollowTheCurrentRoutes()
    {
        m_app->run("router.pushRoute({route: 'a', title: 'first', colour: 'red'})");
        m_app->run("router.pushRoute({route: 'x', title: 'second'})");
        // Both routes set title and the innermost one wins; colour is set by "a" alone and shows
        // through from below.
        QCOMPARE(m_app->run("router.params.title").toString(), QStringLiteral("second"));
        QCOMPARE(m_app->run("boundTitle").toString(), QStringLiteral("second"));
        QCOMPARE(m_app->run("router.params.colour").toString(), QStringLiteral("red"));
        m_app->run("router.popRoute()");
        // The value set by "a" was covered, not overwritten, so it returns once "x" is gone.
        QCOMPARE(m_app->run("router.params.title").toString(), QStringLiteral("first"));
        // boundTitle follows without being assigned, which shows that the change is announced and
        // not merely stored.
        QCOMPARE(m_app->run("boundTitle").toString(), QStringLiteral("first"));
        m_app->run("router.popRoute()");
        // The keys stay, without values.
        QCOMPARE(m_app->run("router.params.title === undefined").toBool(), true);
        QCOMPARE(m_app->run("boundTitle === undefined").toBool(), true);
        // Sorted, so that the test doesn't depend on the order of the keys.
        QCOMPARE(m_app->run("router.params.keys().sort().join(',')").toString(), QStringLiteral("colour,title"));
    }

    void badRouteValues_data()
    {
        QTest::addColumn<QString>("call");
        QTest::addColumn<QString>("stackAfter");
        QTest::addColumn<QStringList>("messages");
        const QString undefinedName = QStringLiteral("Route \"%1\" not defined");
        QTest::newRow("unknown name") << "router.pushRoute('nowhere')" << "home" << QStringList{undefinedName.arg("nowhere")};
        // An undefined value is reported with an empty name, unlike the number, null, object and
        // array in the next rows, which are reported as "undefined".
        QTest::newRow("undefined") << "router.pushRoute(undefined)" << "home" << QStringList{undefinedName.arg("")};
        QTest::newRow("number") << "router.pushRoute(42)" << "home" << QStringList{undefinedName.arg("undefined")};
        QTest::newRow("null") << "router.pushRoute(null)" << "home" << QStringList{undefinedName.arg("undefined")};
        QTest::newRow("object without route") << "router.pushRoute({data: 1})" << "home" << QStringList{undefinedName.arg("undefined")};
        // pushRoute() takes a single route; a list is accepted by navigateToRoute() but not here.
        QTest::newRow("array pushed") << "router.pushRoute(['a'])" << "home" << QStringList{undefinedName.arg("undefined")};
        // A bad element doesn't stop the navigation: "a" and "x" arrive all the same. Within a
        // list the number 5 is looked up as the name "5", whereas a number pushed alone is
        // reported as "undefined".
        QTest::newRow("mixed list") << "router.navigateToRoute(['a', [1, 2], {data: 3}, 5, 'x'])" << "a,x"
                                    << QStringList{undefinedName.arg(""), undefinedName.arg("5")};
        // Arrays within the list give neither a page nor a message, but the old stack has been
        // replaced all the same, so it ends up empty.
        QTest::newRow("nested arrays only") << "router.navigateToRoute([[['a']]])" << "" << QStringList();
        QTest::newRow("not an item") << "router.pushRoute('notitem')" << "home"
                                     << QStringList{"Route \"notitem\" is not an item! This is undefined behaviour and will likely crash your application."};
        // "late" is declared without a component, which lets other tests supply one through
        // setComponent().
        QTest::newRow("no component") << "router.pushRoute('late')" << "home" << QStringList{"Failed to push route: \"late\" has no component"};
    }
    void badRouteValues()
    {
        QFETCH(QString, call);
        QFETCH(QString, stackAfter);
        QFETCH(QStringList, messages);
        LumoranaTest::MessageCatcher catcher;
        m_app->run(call);
        // The whole list is compared, so an additional message fails the test just as a missing
        // one does.
        QCOMPARE(criticals(catcher), messages);
        QCOMPARE(m_app->pageNames(), stackAfter);
        QCOMPARE(routes(), stackAfter);
        // A failed push must not leave a route without a page, or indices in the two lists would
        // no longer correspond.
        QCOMPARE(m_app->run("stack.count").toInt(), m_app->run("router.currentRoutes().length").toInt());
    }

    void routeAddedFromScriptAndDestroyed()
    {
        // The routes are copied one by one into a real array, because concat() needs one; the
        // extended list is then assigned as a whole.
        m_app->run("other = Qt.createQmlObject(\"import QtQuick 2.15; import org.zeq.lumorana 2.12; PageRoute { name: 'dyn'; Component { Item { objectName: 'dyn' } } }\", router);"
                   "var all = []; for (var i = 0; i < router.routes.length; ++i) all.push(router.routes[i]);"
                   "router.routes = all.concat([other])");
        // Nine routes come from the application, and the new one is the tenth.
        QCOMPARE(m_app->run("router.routes.length").toInt(), 10);
        m_app->run("router.pushRoute('dyn')");
        QCOMPARE(m_app->pageNames(), QStringLiteral("home,dyn"));
        m_app->run("router.popRoute()");
        // Deleting the route object must also take it out of the router's list. The push below
        // then reports an unknown name instead of reaching a dead route.
        delete m_app->object("other");
        LumoranaTest::MessageCatcher catcher;
        m_app->run("router.pushRoute('dyn')");
        QCOMPARE(criticals(catcher), QStringList{"Route \"dyn\" not defined"});
        QCOMPARE(m_app->pageNames(), QStringLiteral("home"));
    }

    void componentThatFailsToCompile()
    {
        QVERIFY(m_app->write("Broken.qml", "import QtQuick 2.15\nItem { width: }\n"));
        QQmlComponent broken(m_app->engine(), m_app->url("Broken.qml"));
        // A local file compiles in the constructor, so the error is already known when the route
        // gets the component.
        QVERIFY(broken.isError());
        setComponent("late", &broken);
        LumoranaTest::MessageCatcher catcher;
        m_app->run("router.pushRoute('late')");
        QCOMPARE(criticals(catcher).size(), 1);
        // The message has to pass on the component's own error with its file and line, not just
        // state that the push failed.
        QVERIFY2(criticals(catcher).constFirst().startsWith("Failed to push route: ") && criticals(catcher).constFirst().contains("Broken.qml:2"),
                 qPrintable(criticals(catcher).constFirst()));
        QCOMPARE(m_app->pageNames(), QStringLiteral("home"));
    }

    void componentsThatLoadAsynchronously_data()
    {
        QTest::addColumn<bool>("remote");
        QTest::newRow("remote file") << true;
        QTest::newRow("large local file compiled in the background") << false;
    }
    void componentsThatLoadAsynchronously()
    {
        QFETCH(bool, remote);
        // Enough declarations that compiling them takes a while.
        QByteArray source = "import QtQuick 2.15\nItem {\n objectName: \"late\"\n property string title: \"none\"\n property string titleAtCompletion\n"
                            " Component.onCompleted: titleAtCompletion = title\n";
        // The last property declared is p2999 with the value 2999 * 2 = 5998, which is checked at
        // the end to show that the whole source was loaded.
        for (int i = 0; i < 3000; ++i) {
            source += " property int p" + QByteArray::number(i) + ": " + QByteArray::number(i) + " * 2\n";
        }
        source += "}\n";

        LumoranaTest::HttpServer server;
        QUrl url;
        if (remote) {
            QVERIFY(server.start());
            server.setDocument("/Late.qml", source);
            url = server.url("/Late.qml");
        } else {
            QVERIFY(m_app->write("Late.qml", source));
            url = m_app->url("Late.qml");
        }
        // The server is declared before the component and so outlives it. Asynchronous mode is
        // needed for the local row, as the file would otherwise be compiled right here.
        QQmlComponent late(m_app->engine(), url, QQmlComponent::Asynchronous);
        // If the component were ready by now, the push below would be an ordinary one and the
        // waiting would go untested.
        QVERIFY(late.isLoading());
        setComponent("late", &late);

        // "late" is pushed first but isn't ready, so "a" overtakes it. When the component is
        // loaded its page goes on top of what is there then, giving home, a, late.
        m_app->run("router.pushRoute({route: 'late', data: 3, title: 'eventually'}); router.pushRoute('a')");
        QCOMPARE(m_app->pageNames(), QStringLiteral("home,a"));
        QVERIFY(m_app->waitFor("stack.count === 3"));
        QCOMPARE(m_app->pageNames(), QStringLiteral("home,a,late"));
        QCOMPARE(routes(), QStringLiteral("home,a,late"));
        QCOMPARE(currentIndex(), 2);
        // The properties are kept until the page can be made and are still in place before it
        // completes, as with an immediate push.
        QCOMPARE(m_app->run("page(2).titleAtCompletion").toString(), QStringLiteral("eventually"));
        QCOMPARE(m_app->run("page(2).p2999").toInt(), 5998);
    }

    void asynchronousFailure()
    {
        LumoranaTest::HttpServer server;
        QVERIFY(server.start());
        // The server has no document for this path, so the error arrives after pushRoute() has
        // returned.
        QQmlComponent late(m_app->engine(), server.url("/Missing.qml"), QQmlComponent::Asynchronous);
        setComponent("late", &late);
        LumoranaTest::MessageCatcher catcher;
        m_app->run("router.pushRoute('late')");
        QTRY_VERIFY_WITH_TIMEOUT(!criticals(catcher).isEmpty(), 60000);
        QVERIFY2(criticals(catcher).constFirst().startsWith("Failed to push route:"), qPrintable(criticals(catcher).constFirst()));
        QCOMPARE(m_app->pageNames(), QStringLiteral("home"));
        // The route must not have been listed while it was waiting, nor be left behind after the
        // failure.
        QCOMPARE(routes(), QStringLiteral("home"));
    }

    void routerDestroyedWhileLoading()
    {
        LumoranaTest::HttpServer server;
        QVERIFY(server.start());
        server.setDocument("/Late.qml", "import QtQuick 2.15\nItem {}\n");
        // The delay keeps the component loading until the router has been deleted.
        server.setDelay(100);
        QQmlComponent late(m_app->engine(), server.url("/Late.qml"), QQmlComponent::Asynchronous);
        setComponent("late", &late);
        m_app->run("router.pushRoute('late')");
        QPointer<QObject> router = m_app->object("router");
        QPointer<QObject> home = m_app->page(0);
        delete router.data();
        // Pages are children of the router, so the home page goes within the delete, without a
        // turn of the event loop.
        QVERIFY(!home);
        // The component belongs to the test and finishes loading after the router has gone; its
        // completion must not reach the deleted router or put a page on the stack.
        QTRY_VERIFY_WITH_TIMEOUT(late.isReady(), 60000);
        QTest::qWait(20);
        QCOMPARE(m_app->run("stack.count").toInt(), 0);
    }

    void routerDestroyedWithCachedAndShownPages()
    {
        // This leaves "b" in the cache and "a" on the stack, so the router is deleted while it
        // holds pages of both kinds.
        m_app->run("router.pushRoute('b'); router.popRoute(); router.pushRoute('a')");
        QPointer<QObject> shown = m_app->page(1);
        QPointer<QObject> router = m_app->object("router");
        delete router.data();
        QVERIFY(!shown);
        // The stack outlives the router and must have let go of the deleted pages, the home page
        // among them.
        QCOMPARE(m_app->run("stack.count").toInt(), 0);
    }

    void stackDestroyedUnderTheRouter()
    {
        m_app->run("router.pushRoute('b'); router.pushRoute('a')");
        QPointer<QObject> b = m_app->page(1);
        delete m_app->object("stack");
        // The stack showed the page but didn't own it, so deleting the stack leaves the page alive
        // with the router.
        QVERIFY(b);
        LumoranaTest::MessageCatcher catcher;
        // Popping has to work on the list of routes alone, with no stack to remove pages from:
        // home, b, a shrinks to home.
        m_app->run("router.popRoute(); router.popRoute()");
        QCOMPARE(routes(), QStringLiteral("home"));
        // "b" is a cached route, but without a stack even a page that is at hand can't be shown,
        // so the push is refused and the list stays as it was.
        m_app->run("router.pushRoute('b')");
        QCOMPARE(criticals(catcher).size(), 1);
        QVERIFY(criticals(catcher).constFirst().startsWith("PageRouter should be created with a ColumnView."));
        QCOMPARE(routes(), QStringLiteral("home"));
    }

    void routerWithoutStack()
    {
        // A second application is built next to m_app, because this document has the router as its
        // root and no stack.
        Fixture app;
        // Installed before loading, since the message is issued while the document is being set
        // up.
        LumoranaTest::MessageCatcher catcher;
        QCOMPARE(app.load("import QtQuick 2.15\nimport org.zeq.lumorana 2.12\nPageRouter {\n initialRoute: 'a'\n"
                          " PageRoute { name: 'a'; Component { Item {} } }\n}\n"),
                 QString());
        QCOMPARE(catcher.messages(QtCriticalMsg),
                 QStringList{"PageRouter should be created with a ColumnView. Not doing so is undefined behaviour, and is likely to result in a crash upon further interaction."});
        // The initial route isn't recorded either. The router is the root object here, so its
        // methods are called without a prefix.
        QCOMPARE(app.run("currentRoutes().length").toInt(), 0);
    }

    void initialRouteMayBeAList_data()
    {
        // The column holds QML source that is pasted into the document below, not a finished
        // value.
        QTest::addColumn<QString>("initialRoute");
        QTest::addColumn<QString>("pages");
        QTest::newRow("one name") << "'a'" << "a";
        // The parentheses are needed: after a property name a bare brace would start a block of
        // statements, not an object. The page is called "b2" because its name is formed from "b"
        // and its data.
        QTest::newRow("one route object") << "({route: 'b', data: 2})" << "b2";
        QTest::newRow("list of names") << "['a', 'b']" << "a,b";
        QTest::newRow("list of route objects") << "[{route: 'a'}, {route: 'b', data: 3}]" << "a,b3";
        // A route may appear twice; each occurrence gets a page of its own.
        QTest::newRow("mixed list") << "['a', {route: 'b', data: 4}, 'a']" << "a,b4,a";
    }
    void initialRouteMayBeAList()
    {
        QFETCH(QString, initialRoute);
        QFETCH(QString, pages);
        Fixture app;
        LumoranaTest::MessageCatcher catcher;
        // The object name of "b" reads the attached PageRouter.data, so the names compared below
        // also show that each page got its own data.
        QCOMPARE(app.load("import QtQuick 2.15\nimport org.zeq.lumorana 2.12\nItem {\n"
                          " property alias stack: stack\n"
                          " function pageNames() { var n = []; for (var i = 0; i < stack.contentChildren.length; ++i)"
                          " n.push(stack.contentChildren[i].objectName); return n.join(',') }\n"
                          " ColumnView { id: stack; width: 800; height: 400 }\n"
                          " PageRouter {\n pageStack: stack\n initialRoute: " + initialRoute.toUtf8() + "\n"
                          "  PageRoute { name: 'a'; Component { Item { objectName: 'a' } } }\n"
                          "  PageRoute { name: 'b'; Component { Item { objectName: 'b' + (PageRouter.data || '') } } }\n"
                          " }\n}\n"),
                 QString());
        // Checked before the pages, so that a rejected route is reported with its message and not
        // just as a missing name.
        QCOMPARE(catcher.messages(QtCriticalMsg), QStringList());
        QCOMPARE(app.run("pageNames()").toString(), pages);
    }

    void typesAndVersions_data()
    {
        QTest::addColumn<QByteArray>("source");
        QTest::addColumn<QString>("error");
        QTest::newRow("PagePool") << QByteArray("import org.zeq.lumorana 2.11\nPagePool {}") << QString();
        // The type belongs to the module from 2.11 on, so an import of 2.10 must not know its
        // name.
        QTest::newRow("PagePool before 2.11") << QByteArray("import org.zeq.lumorana 2.10\nPagePool {}") << "PagePool is not a type";
        QTest::newRow("PageRouter") << QByteArray("import org.zeq.lumorana 2.12\nPageRouter { PageRoute { name: 'a' } }") << QString();
        QTest::newRow("PageRoute before 2.12") << QByteArray("import org.zeq.lumorana 2.11\nPageRoute {}") << "PageRoute is not a type";
        // A type that can't be created is still known by name, hence another message than for one
        // missing from the imported version.
        QTest::newRow("PageRouterAttached") << QByteArray("import org.zeq.lumorana 2.12\nPageRouterAttached {}") << "PageRouterAttached cannot be created";
        QTest::newRow("PreloadRouteGroup") << QByteArray("import org.zeq.lumorana 2.14\nPreloadRouteGroup {}") << "PreloadRouteGroup cannot be created";
        QTest::newRow("PreloadRouteGroup before 2.14") << QByteArray("import org.zeq.lumorana 2.13\nPreloadRouteGroup {}") << "PreloadRouteGroup is not a type";
    }
    void typesAndVersions()
    {
        QFETCH(QByteArray, source);
        QFETCH(QString, error);
        QQmlComponent component(m_app->engine());
        component.setData(source, QUrl(QStringLiteral("types.qml")));
        // create() gives null on failure, and the reason is then found in the component's error
        // string.
        QScopedPointer<QObject> object(component.create());
        if (error.isEmpty()) {
            QVERIFY2(object, qPrintable(component.errorString()));
        } else {
            QVERIFY(!object);
            QVERIFY2(component.errorString().contains(error), qPrintable(component.errorString()));
        }
    }

    void currentIndexFollowsTheStack()
    {
        m_app->run("router.pushRoute('a')");
        // The spy starts after the push, so the signals of the push itself aren't counted. The
        // signal is named by string, since the router is known here just as a QObject.
        QSignalSpy spy(m_app->object("router"), SIGNAL(currentIndexChanged()));
        // The index is changed on the stack, not through the router, from 1 to 0; the router must
        // pass that on exactly once.
        m_app->run("stack.currentIndex = 0");
        QCOMPARE(spy.count(), 1);
    }
};

QTEST_MAIN(TestPageRouter)
#include "tst_pagerouter.moc"

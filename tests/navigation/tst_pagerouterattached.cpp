// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#include "fixture.h"

#include <messagecatcher.h>

#include <QPointer>
#include <QTest>

namespace
{
// The whole text of the one critical message a call may log. It is compared as a one-element list,
// so a second message or a changed wording fails the test.
const char noRouter[] = "PageRouterAttached does not have a parent PageRouter";
}

// Each slot drives a freshly loaded QML application by running script snippets through the
// fixture, then compares page names, page objects and logged messages. Script variables such as
// kept, lastB and createdB live in that application and start over with it. Index 0 is the initial
// "home" page, so the first push lands at index 1. QPointer members of the tests tell a deleted
// page from one that is cached or still waiting for deletion.
class TestPageRouterAttached : public QObject
{
    Q_OBJECT

    QScopedPointer<Fixture> m_app;

    // An object outside every router, as a stray component would be.
    QObject *looseObject(const QByteArray &body)
    {
        // The body is pasted unescaped into a JavaScript template literal, so it must not contain
        // a backtick or "${". Single and double quotes are fine. The window's content item becomes
        // the parent, which puts the object beside the router's pages and not within one.
        return m_app->object(QStringLiteral("Qt.createQmlObject(`import QtQuick 2.15; import org.zeq.lumorana 2.14; Item { %1 }`, root.contentItem)")
                                 .arg(QString::fromUtf8(body)));
    }

private Q_SLOTS:
    void init()
    {
        // A fresh application per test; the previous one goes first.
        m_app.reset();
        // The argument is built before reset() deletes the old object, so without the separate
        // empty reset above two applications would exist at once.
        m_app.reset(new Fixture);
        // When init() fails, Qt Test skips the test function, so no slot runs against an
        // application that did not load.
        QCOMPARE(m_app->loadRouterApplication(), QString());
    }

    void isCurrentFollowsTheStack()
    {
        m_app->run("router.pushRoute('a'); router.pushRoute('x')");
        QCOMPARE(m_app->run("page(1).isCurrentNow()").toBool(), false);
        QCOMPARE(m_app->run("page(2).isCurrentNow()").toBool(), true);
        // Bringing a page to view moves only the current position: page 2 stays on the stack, and
        // the push of "b" further down still lands at index 3, after "x".
        m_app->run("router.bringToView(1)");
        QCOMPARE(m_app->run("page(1).isCurrentNow()").toBool(), true);
        QCOMPARE(m_app->run("page(2).isCurrentNow()").toBool(), false);

        // A cached page is on no stack.
        m_app->run("router.pushRoute('b'); kept = page(3); router.popRoute()");
        // Created after the pop, so that the count below covers only the warning caused by reading
        // isCurrentNow().
        LumoranaTest::MessageCatcher catcher;
        QCOMPARE(m_app->run("kept.isCurrentNow()").toBool(), false);
        QCOMPARE(catcher.warnings().size(), 1);
        // The type name carries a generated suffix after QMLTYPE, so only the two ends of the
        // message can be compared.
        QVERIFY2(catcher.warnings().constFirst().startsWith("Object PlainPage_QMLTYPE") && catcher.warnings().constFirst().endsWith("not in current routes"),
                 qPrintable(catcher.warnings().constFirst()));
        // Its data still comes from the cache.
        m_app->run("router.pushRoute({route: 'b', data: 'cached'}); kept = page(3); router.popRoute()");
        QCOMPARE(m_app->run("kept.dataNow()").toString(), QStringLiteral("cached"));
    }

    void watchedRouteFollowsNavigation()
    {
        QCOMPARE(m_app->run("page(0).bActive").toBool(), false);
        m_app->run("router.navigateToRoute(['b', 'a'])");
        QCOMPARE(m_app->run("page(1).bActive").toBool(), true);
        // Now "a" itself is outermost, at index 0, and "b" is gone from the path, so the watched
        // route is inactive again.
        m_app->run("router.navigateToRoute(['a'])");
        QCOMPARE(m_app->run("page(0).bActive").toBool(), false);
    }

    // A page the router let go waits for deletion; later navigation passes it by, while a cached
    // page keeps following, so that it is right when it comes back.
    void pagesLetGoStopFollowingNavigation_data()
    {
        // Each script must store the page in kept before the router lets it go, since its index is
        // no longer valid afterwards. The second column is the value bActive must have after a
        // later navigation that activates the watched route.
        QTest::addColumn<QString>("leave");
        QTest::addColumn<bool>("follows");
        QTest::newRow("popped") << "router.pushRoute('a'); kept = page(1); router.popRoute()" << false;
        QTest::newRow("popped, cached") << "router.pushRoute('c'); kept = page(1); router.popRoute()" << true;
        QTest::newRow("navigated away") << "router.pushRoute('x'); kept = page(1); router.navigateToRoute(['home'])" << false;
        // Name and position both match the old entry, yet navigateToRoute makes a new page for
        // "a", so the kept one is let go.
        QTest::newRow("old page of a route navigateToRoute keeps") << "router.pushRoute('a'); kept = page(1); router.navigateToRoute(['home', 'a'])"
                                                                   << false;
        // Pages of one route with different data take separate cache slots. With room for one,
        // popping the page with data 1 caches it, and popping the page with data 2 pushes it out
        // again. The kept page is the one with data 1.
        QTest::newRow("evicted from the cache")
            << "router.cacheCapacity = 1; router.pushRoute({route: 'b', data: 1}); kept = page(1); router.popRoute();"
               " router.pushRoute({route: 'b', data: 2}); router.popRoute()"
            << false;
    }
    void pagesLetGoStopFollowingNavigation()
    {
        QFETCH(QString, leave);
        QFETCH(bool, follows);
        m_app->run(leave);
        QPointer<QObject> page = m_app->object("kept");
        QVERIFY(page);
        // The starting value has to be false in all rows, or a true afterwards would not prove
        // that the page followed the navigation.
        QCOMPARE(m_app->run("kept.bActive").toBool(), false);
        // "b" outermost makes the page's watched route active.
        m_app->run("router.navigateToRoute(['b', 'a'])");
        // Nothing since the page was let go has returned to the event loop, so a deferred deletion
        // cannot have happened yet. A page deleted at once would make the read of kept.bActive
        // below meaningless.
        QVERIFY2(page, "deleted before the event loop ran");
        QCOMPARE(m_app->run("kept.bActive").toBool(), follows);
    }

    // A page whose route is gone lives on until the event loop deletes it: bindings on its
    // PageRouter.data keep the last data until then instead of reading undefined and failing.
    void dataOutlivesTheRoute_data()
    {
        QTest::addColumn<QString>("leave");
        QTest::newRow("popped") << "router.popRoute()";
        QTest::newRow("navigated away") << "router.navigateToRoute(['home'])";
        QTest::newRow("replaced") << "router.navigateToRoute(['home', 'a'])";
    }
    void dataOutlivesTheRoute()
    {
        QFETCH(QString, leave);
        // Adds a route whose page binds to a field of its data: if the data became undefined,
        // reading name from it would raise a type error. The existing routes are copied into an
        // array first because the assignment replaces the whole list.
        m_app->run("var named = Qt.createQmlObject(`import QtQuick 2.15; import org.zeq.lumorana 2.14\n"
                   "PageRoute { name: 'named'; Component { PlainPage { objectName: 'named'; property string dataName: PageRouter.data.name } } }`, router);"
                   "var all = []; for (var i = 0; i < router.routes.length; ++i) all.push(router.routes[i]);"
                   "all.push(named); router.routes = all");
        m_app->run("router.pushRoute({route: 'named', data: {name: 'one'}}); kept = page(1)");
        QPointer<QObject> page = m_app->object("kept");
        QVERIFY(page);
        QCOMPARE(page->property("dataName").toString(), QStringLiteral("one"));

        // Warnings left from loading and pushing are dropped here, so that the final check sees
        // only those raised while the page leaves and is destroyed.
        LumoranaTest::collectComponentWarnings();
        LumoranaTest::componentWarnings().clear();
        m_app->run(leave);
        // Holds whether or not the page is still there after the script; the value matters only
        // while the page lives.
        if (page) {
            QCOMPARE(page->property("dataName").toString(), QStringLiteral("one"));
        }
        QTRY_VERIFY(!page);
        // Checked after the deletion, so that bindings evaluated during destruction count as well.
        QVERIFY2(LumoranaTest::componentWarnings().isEmpty(), qPrintable(LumoranaTest::componentWarnings().join(QLatin1Char('\n'))));
    }

    void withoutRouterEverythingComplains_data()
    {
        // The second column is what the call must return besides logging: an invalid QVariant
        // stands for undefined, while the boolean queries must still give false.
        QTest::addColumn<QString>("call");
        QTest::addColumn<QVariant>("result");
        QTest::newRow("data") << "PageRouter.data" << QVariant();
        QTest::newRow("isCurrent") << "PageRouter.isCurrent" << QVariant(false);
        QTest::newRow("watchedRouteActive") << "PageRouter.watchedRouteActive" << QVariant(false);
        QTest::newRow("routeActive") << "PageRouter.routeActive('home')" << QVariant(false);
        QTest::newRow("pushRoute") << "PageRouter.pushRoute('a')" << QVariant();
        QTest::newRow("popRoute") << "PageRouter.popRoute()" << QVariant();
        QTest::newRow("navigateToRoute") << "PageRouter.navigateToRoute('a')" << QVariant();
        QTest::newRow("bringToView") << "PageRouter.bringToView(0)" << QVariant();
        QTest::newRow("pushFromHere") << "PageRouter.pushFromHere('a')" << QVariant();
        QTest::newRow("popFromHere") << "PageRouter.popFromHere()" << QVariant();
        QTest::newRow("replaceFromHere") << "PageRouter.replaceFromHere('a')" << QVariant();
    }
    void withoutRouterEverythingComplains()
    {
        QFETCH(QString, call);
        QFETCH(QVariant, result);
        // Wrapped in a function so that the expression is evaluated when go() is called, with the
        // catcher already in place, and not while the object is created.
        QObject *loose = looseObject(QStringLiteral("function go() { return %1 }").arg(call).toUtf8());
        QVERIFY(loose);
        LumoranaTest::MessageCatcher catcher;
        QVariant value;
        // Functions declared in QML without type annotations return QVariant to C++, so the return
        // argument has to be of that type.
        QVERIFY(QMetaObject::invokeMethod(loose, "go", Q_RETURN_ARG(QVariant, value)));
        QCOMPARE(catcher.messages(QtCriticalMsg), QStringList{noRouter});
        QCOMPARE(value, result);
        // The application has a working router, and a call from outside must not reach it by
        // accident.
        QCOMPARE(m_app->pageNames(), QStringLiteral("home"));
    }

    void routerMayBeGivenExplicitly()
    {
        // Assigning the router by hand replaces the lookup through parents, so the same kind of
        // object that gets errors above can push a page.
        QObject *loose = looseObject("PageRouter.router: router; function go() { PageRouter.pushRoute('a') }");
        QVERIFY(QMetaObject::invokeMethod(loose, "go"));
        QCOMPARE(m_app->pageNames(), QStringLiteral("home,a"));
    }

    // The call comes from an item nested inside page 1, and everything above that page is removed:
    // home,a,b,x becomes home,a. Page objects and the router's own route list are compared
    // separately, since both have to shrink together.
    void popFromHereLeavesThePageLast()
    {
        m_app->run("router.pushRoute('a'); router.pushRoute({route: 'b', data: 3}); router.pushRoute('x')");
        QPointer<QObject> b = m_app->page(2);
        QPointer<QObject> x = m_app->page(3);
        m_app->run("page(1).inner.deep.popHere()");
        QCOMPARE(m_app->pageNames(), QStringLiteral("home,a"));
        QCOMPARE(m_app->run("routeNames()").toString(), QStringLiteral("home,a"));
        // "b" may be cached, "x" may not.
        QTRY_VERIFY(!x);
        // Waiting for "x" to disappear gave the event loop a chance to delete "b" too, so its
        // survival here means it was kept.
        QVERIFY(b);
        m_app->run("router.pushRoute({route: 'b', data: 3})");
        // The data must equal that of the first push, 3, for the cached page to be found.
        QCOMPARE(m_app->page(2), b.data());
    }

    void pushAndReplaceFromHere()
    {
        m_app->run("router.pushRoute('a'); router.pushRoute('b')");
        // Pushing from page 1 first drops what lies above it, here the old "b", and then appends
        // the list: home,a becomes home,a,x,b. A list may mix plain names with objects that carry
        // data.
        m_app->run("page(1).inner.deep.pushHere(['x', {route: 'b', data: 1}])");
        QCOMPARE(m_app->pageNames(), QStringLiteral("home,a,x,b"));
        QCOMPARE(m_app->run("router.currentRoutes()[3].data").toInt(), 1);

        QPointer<QObject> last = m_app->page(3);
        // Replacing also removes the caller's own page, unlike a push from the same place: index 3
        // changes from "b" to "x" and the length stays four.
        m_app->run("page(3).inner.deep.replaceHere('x')");
        QCOMPARE(m_app->pageNames(), QStringLiteral("home,a,x,x"));
        QCOMPARE(m_app->run("routeNames()").toString(), QStringLiteral("home,a,x,x"));
        QCOMPARE(m_app->run("stack.currentIndex").toInt(), 3);
        // The replaced route leaves like a popped one: "b" is cacheable.
        QVERIFY(last);
        m_app->run("router.pushRoute({route: 'b', data: 1})");
        QCOMPARE(m_app->page(4), last.data());

        QPointer<QObject> replaced = m_app->page(1);
        // The stack is home,a,x,x,b at this point. Replacing from index 1 removes that page and
        // the three above it, leaving the first "home" and the new one.
        m_app->run("page(1).inner.deep.replaceHere('home')");
        QCOMPARE(m_app->pageNames(), QStringLiteral("home,home"));
        QTRY_VERIFY(!replaced);
    }

    void relativeNavigationNeedsAPage()
    {
        m_app->run("router.pushRoute('a')");
        LumoranaTest::MessageCatcher catcher;
        // The page itself is not inside a page.
        m_app->run("page(1).pushFromRoot('x')");
        QCOMPARE(catcher.warnings().size(), 1);
        QVERIFY2(catcher.warnings().constFirst().endsWith("not in current routes"), qPrintable(catcher.warnings().constFirst()));
        QCOMPARE(m_app->pageNames(), QStringLiteral("home,a"));

        // Nor is a page waiting in the cache.
        catcher.clear();
        // The pushing item does sit inside a page this time, but that page has no position on the
        // stack to push from, so the request is refused with one warning.
        m_app->run("router.pushRoute('b'); kept = page(2); router.popRoute(); kept.inner.deep.pushHere('x')");
        QCOMPARE(catcher.warnings().size(), 1);
        QCOMPARE(m_app->pageNames(), QStringLiteral("home,a"));
    }

    void preloadedPageIsShownByThePush()
    {
        // The route is set while preloadWhen is still false, so no page may be created until the
        // condition turns true.
        m_app->run("router.pushRoute('preloading'); page(1).preloadRoute = {route: 'b', data: 4}");
        QCOMPARE(m_app->run("createdB").toInt(), 0);
        m_app->run("page(1).preloadWhen = true");
        QCOMPARE(m_app->run("createdB").toInt(), 1);
        QCOMPARE(m_app->pageNames(), QStringLiteral("home,preloading"));
        QPointer<QObject> preloaded = m_app->object("lastB");
        QVERIFY(preloaded);
        QCOMPARE(m_app->run("lastB.dataNow()").toInt(), 4);

        // Writing an equal route again keeps the page.
        m_app->run("page(1).preloadRoute = {route: 'b', data: 4}");
        // The script builds a new object, so this passes only if routes are compared by content
        // and not by identity.
        QCOMPARE(m_app->run("createdB").toInt(), 1);

        m_app->run("router.pushRoute({route: 'b', data: 4})");
        // The very same object must appear on the stack. An equal but newly made page would raise
        // createdB to 2.
        QCOMPARE(m_app->page(2), preloaded.data());
        QCOMPARE(m_app->run("createdB").toInt(), 1);
        QCOMPARE(m_app->run("stack.currentIndex").toInt(), 2);
    }

    void unpreloadDestroysThePage()
    {
        m_app->run("router.pushRoute('preloading'); page(1).preloadRoute = 'b'; page(1).preloadWhen = true");
        QPointer<QObject> preloaded = m_app->object("lastB");
        QVERIFY(preloaded);
        m_app->run("page(1).preloadWhen = false");
        QTRY_VERIFY(!preloaded);
        m_app->run("router.pushRoute('b')");
        // "b" is a cacheable route, yet turning the condition off destroys its page without moving
        // it to the cache, so this push has to create a second one.
        QCOMPARE(m_app->run("createdB").toInt(), 2);
    }

    void pageDestroyedWhilePreloaded()
    {
        m_app->run("router.pushRoute('preloading'); page(1).preloadRoute = 'b'; page(1).preloadWhen = true");
        // Deletes the page behind the router's back, at once and not through the event loop. The
        // pool must forget it, or the next push would put a dangling pointer on the stack.
        delete m_app->object("lastB");
        m_app->run("router.pushRoute('b')");
        QCOMPARE(m_app->run("createdB").toInt(), 2);
        QCOMPARE(m_app->page(2), m_app->object("lastB"));
        QCOMPARE(m_app->pageNames(), QStringLiteral("home,preloading,b"));
    }

    void preloadGoesWithItsPage()
    {
        m_app->run("router.pushRoute('preloading'); page(1).preloadRoute = 'b'; page(1).preloadWhen = true");
        QPointer<QObject> preloaded = m_app->object("lastB");
        QVERIFY(preloaded);
        // The preload belongs to the page that declared it, so popping that page must release the
        // preloaded one although the condition was never set to false.
        m_app->run("router.popRoute()");
        QTRY_VERIFY(!preloaded);
    }

    void preloadPoolHasItsOwnBudget()
    {
        m_app->run("router.pushRoute('preloading'); page(1).preloadRoute = {route: 'b', data: 1}; page(1).preloadWhen = true");
        QPointer<QObject> first = m_app->object("lastB");
        m_app->run("page(1).preloadRoute = {route: 'b', data: 2}");
        QPointer<QObject> second = m_app->object("lastB");
        QVERIFY(first && second && first != second);
        // Both preloaded pages are alive before this. Lowering the capacity to 1 has to trim at
        // once, dropping the older page with data 1 and keeping the one with data 2.
        m_app->run("router.preloadedPoolCapacity = 1");
        QCOMPARE(m_app->run("router.preloadedPoolCapacity").toInt(), 1);
        QTRY_VERIFY(!first);
        QVERIFY(second);
    }

    void preloadRefusals_data()
    {
        // The route is script source, hence the inner quotes. The last column names the page a
        // later push must make, and is empty where the route is undefined and cannot be pushed.
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("destroyed");
        QTest::newRow("not cacheable") << "'x'" << "Route \"x\" is being preloaded despite it not having caching enabled." << "x";
        QTest::newRow("not defined") << "'nowhere'" << "Route \"nowhere\" not defined" << "";
    }
    void preloadRefusals()
    {
        QFETCH(QString, route);
        QFETCH(QString, message);
        QFETCH(QString, destroyed);
        m_app->run("router.pushRoute('preloading')");
        LumoranaTest::MessageCatcher catcher;
        m_app->run(QStringLiteral("page(1).preloadRoute = %1; page(1).preloadWhen = true").arg(route));
        QCOMPARE(catcher.messages(QtCriticalMsg), QStringList{message});
        QCOMPARE(m_app->pageNames(), QStringLiteral("home,preloading"));
        // Nothing waits in the pool: a push makes a page of its own.
        if (!destroyed.isEmpty()) {
            m_app->run(QStringLiteral("router.pushRoute(%1)").arg(route));
            QCOMPARE(m_app->pageNames(), QStringLiteral("home,preloading,%1").arg(destroyed));
            // The pushed page must have been completed once, as a page made for this push is.
            QCOMPARE(m_app->run("page(2).completions").toInt(), 1);
        }
    }

    void preloadDeclaredWithPlainValues()
    {
        LumoranaTest::MessageCatcher catcher;
        m_app->run("router.pushRoute('literal')");
        QCOMPARE(m_app->run("createdB").toInt(), 1);
        QPointer<QObject> preloaded = m_app->object("lastB");
        // Lets the event loop run, so that a complaint logged late is still caught by the check
        // that follows.
        QTest::qWait(20);
        // Read while the page was being made, but acted on once the page had its router.
        QCOMPARE(catcher.messages(QtCriticalMsg), QStringList());
        m_app->run("router.pushRoute({route: 'b', data: 'ahead'})");
        // Reuse requires the pushed data to equal the data declared with the preload, since pages
        // are matched on route and data together.
        QCOMPARE(m_app->page(2), preloaded.data());
        QCOMPARE(m_app->run("createdB").toInt(), 1);
    }

    void preloadWithoutRouterComplains()
    {
        LumoranaTest::MessageCatcher catcher;
        QVERIFY(looseObject("PageRouter.preload.route: 'b'; PageRouter.preload.when: true"));
        // Retried because the message may come only after the object has been created and events
        // have run.
        QTRY_COMPARE(catcher.messages(QtCriticalMsg), QStringList{"PreloadRouteGroup does not have a parent PageRouter"});
        QCOMPARE(m_app->run("createdB").toInt(), 0);
    }
};

// Supplies main() with an application object and runs the private slots in order. The moc include
// below is needed because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(TestPageRouterAttached)
#include "tst_pagerouterattached.moc"

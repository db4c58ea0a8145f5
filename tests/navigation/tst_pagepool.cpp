// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#include "fixture.h"
#include <httpserver.h>

#include <messagecatcher.h>

#include <QPointer>
#include <QQuickItem>
#include <QTest>

namespace
{
// The tests reach into this document by name. first, second and received keep a reference to a
// page, so the collector can't take it between two script calls; holder is an item the pool didn't
// make, used both as a stranger to it and as a parent that makes a page count as shown.
const QByteArray mainQml = R"(import QtQuick 2.15
import org.zeq.lumorana 2.11
Item {
    id: root
    property alias pool: pool
    property var first: null
    property var second: null
    property var received: null
    property int callbacks: 0
    property Item holder: Item {}
    property alias view: view
    PagePool { id: pool }
    ColumnView { id: view; width: 600; height: 400; separatorVisible: false }
    function remember(page) { received = page; callbacks += 1 }
}
)";
}

// Scripts run in the loaded document drive the pool, and the results are read back as properties
// or objects. Tests that follow a page's lifetime hold it in a QPointer, which turns null when the
// page is deleted.
class TestPagePool : public QObject
{
    Q_OBJECT

    QScopedPointer<Fixture> m_app;

    // Looked up on each call, because init() builds a new application, and with it a new pool, for
    // each test.
    QObject *pool()
    {
        return m_app->object(QStringLiteral("pool"));
    }
    int count(const char *list)
    {
        // The list name goes into the script: "items" evaluates pool.items.length. The tests check
        // "items" and "urls" together, as a page has to enter and leave both at once.
        return m_app->run(QStringLiteral("pool.%1.length").arg(QLatin1String(list))).toInt();
    }

private Q_SLOTS:
    void init()
    {
        m_app.reset(new Fixture);
        QVERIFY(m_app->isValid());
        QVERIFY(m_app->write("Page.qml", "import QtQuick 2.15\nItem { property string title: \"plain\" }\n"));
        QVERIFY(m_app->write("Other.qml", "import QtQuick 2.15\nRectangle { property string title: \"other\" }\n"));
        // This one compiles and can be created, but its root is no item, so the pool has to turn
        // it down after creation.
        QVERIFY(m_app->write("Plain.qml", "import QtQml 2.15\nQtObject {}\n"));
        QVERIFY(m_app->write("Broken.qml", "import QtQuick 2.15\nItem { width: }\n"));
        // This one compiles too; it fails at creation, because nothing gives the required property
        // a value.
        QVERIFY(m_app->write("Faulty.qml", "import QtQuick 2.15\nItem { required property string needed }\n"));
        QCOMPARE(m_app->load(mainQml), QString());
    }
    void cleanup()
    {
        m_app.reset();
    }

    void sameFileGivesSamePageWhileCaching_data()
    {
        QTest::addColumn<bool>("cachePages");
        QTest::newRow("caching") << true;
        QTest::newRow("not caching") << false;
    }
    void sameFileGivesSamePageWhileCaching()
    {
        QFETCH(bool, cachePages);
        // Caching is on by default; this has to be read before the row's own value is written.
        QVERIFY(pool()->property("cachePages").toBool());
        pool()->setProperty("cachePages", cachePages);

        m_app->run("first = pool.loadPage('Page.qml')");
        m_app->run("second = pool.loadPage('Page.qml')");
        QObject *first = m_app->object("first");
        QObject *second = m_app->object("second");
        QVERIFY(qobject_cast<QQuickItem *>(first));
        QVERIFY(qobject_cast<QQuickItem *>(second));
        // With caching the second call returns the first page; without it each call makes a page
        // of its own.
        QCOMPARE(first == second, cachePages);
        QCOMPARE(count("items"), cachePages ? 1 : 0);
        QCOMPARE(count("urls"), cachePages ? 1 : 0);
        // The last page is tracked whether or not it is cached.
        QCOMPARE(m_app->run("pool.lastLoadedItem === second").toBool(), true);
        QCOMPARE(pool()->property("lastLoadedUrl").toUrl(), m_app->url("Page.qml"));
        // A cached page must not fall to the garbage collector while the pool still lists it, so
        // it is owned by C++. An uncached one belongs to the script that asked for it.
        QCOMPARE(QQmlEngine::objectOwnership(first), cachePages ? QQmlEngine::CppOwnership : QQmlEngine::JavaScriptOwnership);
    }

    void relativeAndAbsoluteUrlsAddressOnePage()
    {
        const QString absolute = m_app->url("Page.qml").toString();
        QCOMPARE(m_app->run("pool.resolvedUrl('Page.qml')").toUrl(), m_app->url("Page.qml"));
        // A url that already has a scheme comes back unchanged instead of being resolved against
        // the document.
        QCOMPARE(m_app->run("pool.resolvedUrl('qrc:/Page.qml')").toUrl(), QUrl("qrc:/Page.qml"));

        m_app->run("first = pool.loadPage('Page.qml')");
        m_app->run(QStringLiteral("second = pool.loadPage('%1')").arg(absolute));
        QVERIFY(m_app->object("first"));
        // Both spellings resolve to one key; if the pool stored urls as given, the second call
        // would make a second page.
        QCOMPARE(m_app->object("first"), m_app->object("second"));
        QCOMPARE(m_app->object("pool.pageForUrl('Page.qml')"), m_app->object("first"));
        QCOMPARE(m_app->object(QStringLiteral("pool.pageForUrl('%1')").arg(absolute)), m_app->object("first"));
        QCOMPARE(m_app->run("pool.urlForPage(first)").toUrl(), m_app->url("Page.qml"));
        QCOMPARE(m_app->run("pool.urls[0]").toUrl(), m_app->url("Page.qml"));
        // Looking up a url that wasn't loaded gives null and doesn't load it.
        QVERIFY(!m_app->object("pool.pageForUrl('Other.qml')"));
        QCOMPARE(m_app->run("pool.urlForPage(holder)").toUrl(), QUrl());
    }

    void callbackReceivesThePage()
    {
        // With a callback the return value is null and the page travels through the callback
        // alone. For a local file that happens before loadPage() returns, so the count can be
        // checked without waiting.
        QVERIFY(m_app->run("pool.loadPage('Page.qml', remember) === null").toBool());
        QCOMPARE(m_app->run("callbacks").toInt(), 1);
        QObject *page = m_app->object("received");
        QVERIFY(qobject_cast<QQuickItem *>(page));
        QCOMPARE(m_app->object("pool.lastLoadedItem"), page);

        // A cached page goes to the callback too.
        QVERIFY(m_app->run("pool.loadPage('Page.qml', remember) === null").toBool());
        QCOMPARE(m_app->run("callbacks").toInt(), 2);
        QCOMPARE(m_app->object("received"), page);
        QCOMPARE(count("items"), 1);
    }

    void propertiesApplyToNewPagesOnly()
    {
        m_app->run("first = pool.loadPageWithProperties('Page.qml', {title: 'given'})");
        QCOMPARE(m_app->run("first.title").toString(), QStringLiteral("given"));
        // The page is already cached, so the call hands it over with its old title and the new
        // properties are dropped.
        m_app->run("second = pool.loadPageWithProperties('Page.qml', {title: 'ignored'}, remember)");
        QCOMPARE(m_app->object("received"), m_app->object("first"));
        QCOMPARE(m_app->run("first.title").toString(), QStringLiteral("given"));
    }

    void containsAndDeletePage()
    {
        m_app->run("first = pool.loadPage('Page.qml')");
        m_app->run("second = pool.loadPage('Other.qml')");
        QPointer<QObject> first = m_app->object("first");
        QPointer<QObject> second = m_app->object("second");
        QVERIFY(m_app->run("pool.contains(first)").toBool());
        QVERIFY(m_app->run("pool.contains('Page.qml')").toBool());
        QVERIFY(m_app->run(QStringLiteral("pool.contains('%1')").arg(m_app->url("Other.qml").toString())).toBool());
        QVERIFY(!m_app->run("pool.contains('Missing.qml')").toBool());
        QVERIFY(!m_app->run("pool.contains(holder)").toBool());
        // A value that is neither an item nor a url is answered with false.
        QVERIFY(!m_app->run("pool.contains(undefined)").toBool());

        // Nothing in the pool matches these three, an empty url, a foreign item and an unknown
        // file, so both pages stay.
        m_app->run("pool.deletePage('')");
        m_app->run("pool.deletePage(holder)");
        m_app->run("pool.deletePage('Missing.qml')");
        QCOMPARE(count("items"), 2);

        // A page can be named by the item itself, as here, or by its url, as for Other.qml below.
        m_app->run("pool.deletePage(first)");
        QCOMPARE(count("items"), 1);
        QCOMPARE(count("urls"), 1);
        QVERIFY(!m_app->run("pool.contains('Page.qml')").toBool());
        m_app->run("pool.deletePage('Other.qml')");
        QCOMPARE(count("items"), 0);
        QCOMPARE(count("urls"), 0);
        // The pool forgets a page at once, as the counts above show, but the object may go later
        // in the event loop, so this polls.
        QTRY_VERIFY(!first);
        QTRY_VERIFY(!second);

        // Asking again makes a new page.
        QVERIFY(m_app->object("pool.loadPage('Page.qml')"));
        QCOMPARE(count("items"), 1);
    }

    void pageDestroyedElsewhereLeavesThePool()
    {
        m_app->run("first = pool.loadPage('Page.qml')");
        QPointer<QObject> first = m_app->object("first");
        QVERIFY(first);
        // Deleting the page directly goes past the pool. No event loop runs before the next
        // checks, so the pool has to notice within the delete itself.
        delete first.data();
        QCOMPARE(count("items"), 0);
        QCOMPARE(count("urls"), 0);
        QVERIFY(!m_app->object("pool.pageForUrl('Page.qml')"));
        QVERIFY(!m_app->run("pool.contains('Page.qml')").toBool());
        QVERIFY(!m_app->object("pool.lastLoadedItem"));
        QObject *again = m_app->object("pool.loadPage('Page.qml')");
        QVERIFY(again);
        // The new page takes the free place at index 0; no stale entry is left in front of it.
        QCOMPARE(m_app->object("pool.items[0]"), again);
    }

    void isLocalUrl_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("local");
        QTest::newRow("qrc") << "qrc:/pages/Page.qml" << true;
        QTest::newRow("file") << "file:///tmp/Page.qml" << true;
        // An address without a scheme counts as local.
        QTest::newRow("relative") << "pages/Page.qml" << true;
        QTest::newRow("http") << "http://example.com/Page.qml" << false;
        QTest::newRow("https") << "https://example.com/Page.qml" << false;
    }
    void isLocalUrl()
    {
        QFETCH(QString, url);
        QFETCH(bool, local);
        QCOMPARE(m_app->run(QStringLiteral("pool.isLocalUrl('%1')").arg(url)).toBool(), local);
    }

    void clearSparesShownPages()
    {
        m_app->run("first = pool.loadPage('Page.qml')");
        // Having a parent item is what makes this page count as shown; the first one has none.
        m_app->run("second = pool.loadPage('Other.qml'); second.parent = holder");
        QPointer<QObject> hidden = m_app->object("first");
        QPointer<QObject> shown = m_app->object("second");
        m_app->run("pool.clear()");
        QCOMPARE(count("items"), 0);
        QCOMPARE(count("urls"), 0);
        QVERIFY(!m_app->object("pool.lastLoadedItem"));
        QCOMPARE(pool()->property("lastLoadedUrl").toUrl(), QUrl());
        QTRY_VERIFY(!hidden);
        // Checked after the wait above, so that a deletion queued for both pages would have taken
        // this one too.
        QVERIFY(shown);
    }

    // Nothing in JavaScript refers to a page that only a view shows; the collector must not
    // take it while it is shown, and may once it is not.
    void clearedPageStaysAliveWhileShown()
    {
        // The page goes straight into the view and isn't stored in a property of the document, so
        // no script variable keeps it alive.
        m_app->run("view.addItem(pool.loadPage('Page.qml'))");
        QPointer<QObject> shown = m_app->object("view.contentChildren[0]");
        QVERIFY(shown);
        m_app->run("pool.clear()");
        // Several rounds, with the event loop running in between, give a collected page time to be
        // really deleted.
        for (int i = 0; i < 3; ++i) {
            m_app->run("gc()");
            QTest::qWait(50);
        }
        QVERIFY(shown);
        QCOMPARE(m_app->run("view.count").toInt(), 1);
        QCOMPARE(m_app->object("view.contentChildren[0]"), shown.data());

        // Without a parent the page is no longer shown, and ownership passes to JavaScript at
        // once.
        m_app->run("view.contentChildren[0].parent = null");
        QCOMPARE(QQmlEngine::objectOwnership(shown), QQmlEngine::JavaScriptOwnership);
        // The comma operator runs the collector again on each poll, as one run need not be enough.
        QTRY_VERIFY_WITH_TIMEOUT((m_app->run("gc()"), !shown), 10000);
    }

    void switchingCachePages()
    {
        pool()->setProperty("cachePages", false);
        m_app->run("first = pool.loadPage('Page.qml')");
        QCOMPARE(count("items"), 0);

        // Turning caching on starts from an empty pool.
        m_app->run("second = pool.loadPage('Other.qml')");
        pool()->setProperty("cachePages", true);
        QVERIFY(!m_app->object("pool.lastLoadedItem"));
        QObject *cached = m_app->object("pool.loadPage('Page.qml')");
        QVERIFY(cached);
        // The page made before caching is still held by first, so both pointers are alive and the
        // comparison means something.
        QVERIFY(cached != m_app->object("first"));
        QCOMPARE(count("items"), 1);

        // Turning it off keeps what is cached.
        pool()->setProperty("cachePages", false);
        QCOMPARE(count("items"), 1);
        QCOMPARE(m_app->object("pool.pageForUrl('Page.qml')"), cached);
        // With caching off a page already in the pool is still served from it; the switch affects
        // what gets added.
        QCOMPARE(m_app->object("pool.loadPage('Page.qml')"), cached);
    }

    void failuresWarnAndGiveNothing_data()
    {
        QTest::addColumn<QString>("file");
        // The column holds a fragment the warning must contain, not its whole text.
        QTest::addColumn<QString>("warning");
        QTest::newRow("does not compile") << "Broken.qml" << "Broken.qml:2";
        QTest::newRow("missing") << "Missing.qml" << "Missing.qml";
        QTest::newRow("not an item") << "Plain.qml" << "Storing Non-QQuickItem in PagePool not supported";
        QTest::newRow("fails to create") << "Faulty.qml" << "needed";
    }
    void failuresWarnAndGiveNothing()
    {
        QFETCH(QString, file);
        QFETCH(QString, warning);
        // Both ways of calling must fail alike. The catcher is made anew in each round, so each
        // must produce exactly one warning of its own.
        for (bool withCallback : {false, true}) {
            LumoranaTest::MessageCatcher catcher;
            const QString call = withCallback ? QStringLiteral("pool.loadPage('%1', remember) === null") : QStringLiteral("pool.loadPage('%1') === null");
            QVERIFY(m_app->run(call.arg(file)).toBool());
            QCOMPARE(catcher.warnings().size(), 1);
            QVERIFY2(catcher.warnings().constFirst().contains(warning), qPrintable(catcher.warnings().constFirst()));
        }
        QCOMPARE(m_app->run("callbacks").toInt(), 0);
        QCOMPARE(count("items"), 0);
        QVERIFY(!m_app->object("pool.lastLoadedItem"));
    }

    void remotePagesLoadThroughTheCallback()
    {
        LumoranaTest::HttpServer server;
        QVERIFY(server.start());
        server.setDocument("/Remote.qml", "import QtQuick 2.15\nItem { property string title: \"remote\" }\n");
        const QString url = server.url("/Remote.qml").toString();

        // Without a callback there is no way to hand the page over.
        QVERIFY(m_app->run(QStringLiteral("pool.loadPage('%1') === null").arg(url)).toBool());
        QVERIFY(!m_app->run(QStringLiteral("pool.isLocalUrl('%1')").arg(url)).toBool());

        QVERIFY(m_app->run(QStringLiteral("pool.loadPageWithProperties('%1', {title: 'given'}, remember) === null").arg(url)).toBool());
        // Still zero right after the call: a remote page arrives through the event loop, unlike a
        // local one, whose callback runs within loadPage().
        QCOMPARE(m_app->run("callbacks").toInt(), 0);
        QVERIFY(m_app->waitFor("callbacks === 1"));
        QCOMPARE(m_app->run("received.title").toString(), QStringLiteral("given"));
        QCOMPARE(QQmlEngine::objectOwnership(m_app->object("received")), QQmlEngine::JavaScriptOwnership);
        // Such a page is handed over, not cached.
        QCOMPARE(count("items"), 0);
        QCOMPARE(pool()->property("lastLoadedUrl").toUrl(), QUrl());
        QVERIFY(!m_app->object("pool.lastLoadedItem"));
    }

    void remoteFailureWarns()
    {
        LumoranaTest::HttpServer server;
        QVERIFY(server.start());
        LumoranaTest::MessageCatcher catcher;
        // The server was given no document for this path, so the load fails after the call has
        // returned.
        QVERIFY(m_app->run(QStringLiteral("pool.loadPage('%1', remember) === null").arg(server.url("/Gone.qml").toString())).toBool());
        QTRY_COMPARE_WITH_TIMEOUT(catcher.warnings().size(), 1, 60000);
        QVERIFY2(catcher.warnings().constFirst().contains("Gone.qml"), qPrintable(catcher.warnings().constFirst()));
        // A callback that came late, after the warning, would be noticed during this wait.
        QTest::qWait(50);
        QCOMPARE(m_app->run("callbacks").toInt(), 0);
    }

    void poolDestroyedWhileLoading()
    {
        LumoranaTest::HttpServer server;
        QVERIFY(server.start());
        server.setDocument("/Remote.qml", "import QtQuick 2.15\nItem {}\n");
        m_app->run(QStringLiteral("pool.loadPage('%1', remember)").arg(server.url("/Remote.qml").toString()));
        QPointer<QObject> gone = pool();
        // The pool goes before the event loop has had a chance to deliver the file. The callback
        // belongs to the document, which lives on, so a call to it would still be counted below.
        delete gone.data();
        QTest::qWait(300);
        QCOMPARE(m_app->run("callbacks").toInt(), 0);
    }
};

QTEST_MAIN(TestPagePool)
#include "tst_pagepool.moc"

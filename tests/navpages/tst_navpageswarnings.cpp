// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#include <documentview.h>
#include <messagecatcher.h>
#include <testpackage.h>

#include <QDir>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QQuickWindow>
#include <QTest>

#include <memory>

namespace
{
// Phone to large desktop and back: each width crosses a layout rule on the way.
const QList<int> s_widths = {300, 360, 500, 720, 800, 1200, 1600, 300};

// Wraps a row's body in a complete QML document. Only the Lumorana import varies: a minor of 13
// gives "import org.zeq.lumorana 2.13 as Lumo". Bodies therefore write Lumo. before the module's
// types and QQC2. before the controls, and "parent" at their top level is the Item opened here.
QByteArray document(int minor, const QByteArray &body)
{
    return "import QtQuick 2.15\nimport QtQuick.Controls 2.15 as QQC2\nimport org.zeq.lumorana 2." + QByteArray::number(minor)
        + " as Lumo\nItem {\n" + body + "\n}\n";
}

// The types of the navigation and ready-made pages, whose examples this test also runs.
const QStringList s_snippetTypes = {
    QStringLiteral("SwipeNavigator"), QStringLiteral("TabViewLayout"), QStringLiteral("PageTab"),
    QStringLiteral("NavigationTabBar"), QStringLiteral("NavigationTabButton"), QStringLiteral("PagePoolAction"),
    QStringLiteral("AboutPage"), QStringLiteral("AboutItem"), QStringLiteral("CategorizedSettings"),
    QStringLiteral("GenericSettingsPage"), QStringLiteral("SettingAction"),
};
}

// Navigation components and ready-made pages print nothing while they are created, shown,
// resized from a phone's width to a large desktop's and destroyed, at the version of their row.
class TestNavPagesWarnings : public QObject
{
    Q_OBJECT

    void resizeThrough(QQuickWindow *window)
    {
        // The list starts and ends at 300, so the layout is also taken back from its widest form
        // to its narrowest. With eight widths, one pass waits at least 480 ms, which each row of
        // both tests pays.
        for (int width : s_widths) {
            window->resize(width, 600);
            // Layout, polish and a frame at the new width.
            QTest::qWait(60);
        }
    }

private Q_SLOTS:
    // Qt Test calls this once before the first test, so collecting has begun before either test
    // creates an engine or a view.
    void initTestCase()
    {
        LumoranaTest::collectComponentWarnings();
    }

    // Qt Test calls this before each data row as well as before each test. The list is shared by
    // the whole program, and without the clearing one noisy row would make the rows after it fail
    // too.
    void init()
    {
        LumoranaTest::componentWarnings().clear();
    }

    // Each row names the minor version to import and the body to run with it. The version has to
    // cover each type in the body: plain SwipeNavigator runs at 13, while the row that puts
    // PageTab inside it needs 17.
    void components_data()
    {
        QTest::addColumn<int>("minor");
        QTest::addColumn<QByteArray>("body");

        // A bare property assignment, pasted into both the AboutPage and the AboutItem row. The
        // parentheses around the braces make QML read a JavaScript object literal instead of a
        // block of statements.
        const QByteArray about = "aboutData: ({ displayName: \"App\", version: \"1.0\", shortDescription: \"Does things\",\n"
                                 "    homepage: \"https://example.org\", bugAddress: \"bugs@example.org\", copyrightStatement: \"© 2026 Us\",\n"
                                 "    licenses: [{ name: \"MIT\", text: \"Permission is hereby granted, free of charge, to any person obtaining a copy of this software and associated documentation files, to deal in the Software without restriction.\\n\\nTHE SOFTWARE IS PROVIDED AS IS, WITHOUT WARRANTY OF ANY KIND.\" }],\n"
                                 "    components: [{ name: \"Engine\", version: \"2\", webAddress: \"https://example.org/engine\" }],\n"
                                 "    authors: [{ name: \"Ada Lovelace\", task: \"Maintainer\", emailAddress: \"ada@example.org\" }],\n"
                                 "    credits: [{ name: \"Charles Babbage\" }], translators: [{ name: \"Grace Hopper\" }] })";
        QTest::newRow("SwipeNavigator") << 13 << QByteArray("Lumo.SwipeNavigator { anchors.fill: parent\n"
                                                            "    Lumo.Page { title: \"One\" }\n"
                                                            "    Lumo.Page { title: \"Two\" } }");
        // Starts on the second of three tabs. The tabs differ on purpose: one asks for attention,
        // one shows progress around a page without a title, and one has a long title and a
        // Rectangle where the others hold a Page.
        QTest::newRow("SwipeNavigator with page tabs") << 17 << QByteArray("Lumo.SwipeNavigator { anchors.fill: parent; initialIndex: 1\n"
                                                                           "    Lumo.PageTab { title: \"Mail\"; icon.name: \"mail-message\"; needsAttention: true; Lumo.Page { title: \"Mail\" } }\n"
                                                                           "    Lumo.PageTab { title: \"People\"; icon.name: \"user\"; progress: 0.3; Lumo.Page {} }\n"
                                                                           "    Lumo.PageTab { title: \"A rather long title for a tab\"; Rectangle {} } }");
        // The bar takes its index from the view through the id "view", which is visible across the
        // whole document although it is declared in a sibling property. An initialIndex of 1
        // selects the second of the two entries.
        QTest::newRow("TabViewLayout") << 17 << QByteArray("Lumo.TabViewLayout { anchors.fill: parent; position: QQC2.TabBar.Footer; initialIndex: 1\n"
                                                           "    bar: QQC2.TabBar { currentIndex: view.currentIndex\n"
                                                           "        QQC2.TabButton { text: \"A\" } QQC2.TabButton { text: \"B\" } }\n"
                                                           "    contentItem: QQC2.SwipeView { id: view; Item {} Item {} } }");
        // The tab stands alone here, with no SwipeNavigator around it, and must still be silent.
        QTest::newRow("PageTab") << 17 << QByteArray("Lumo.PageTab { anchors.fill: parent; title: \"Tab\"; icon.name: \"favorite\"; Lumo.Page {} }");
        QTest::newRow("NavigationTabBar") << 19 << QByteArray("Lumo.NavigationTabBar { anchors.bottom: parent.bottom; width: parent.width\n"
                                                              "    actions: [ Lumo.Action { text: \"Inbox\"; icon.name: \"mail-message\"; checkable: true; checked: true },\n"
                                                              "               Lumo.Action { text: \"People\"; icon.name: \"user\" },\n"
                                                              "               Lumo.Action { text: \"Settings and everything else\"; icon.name: \"configure\"; visible: false } ] }");
        // The list mixes a bare QtObject, which has neither text nor icon, a Controls action and a
        // Lumorana action. The completion handler then clicks the first entry and moves the
        // current one twice, so the bar has to cope with such entries in use and not just at
        // creation.
        QTest::newRow("NavigationTabBar with odd actions") << 19 << QByteArray("Lumo.NavigationTabBar { id: bar; width: parent.width\n"
                                                                              "    actions: [ QtObject {}, QQC2.Action { text: \"Plain\" }, Lumo.Action { text: \"A\"; icon.color: \"red\" } ]\n"
                                                                              "    Component.onCompleted: { bar.itemAt(0).clicked(); bar.moveCurrent(1); bar.moveCurrent(1) } }");
        // Covers the button both as a child of a bar and outside one, since it cannot count on
        // having a bar around it.
        QTest::newRow("NavigationTabButton") << 19 << QByteArray("Lumo.NavigationTabBar { width: parent.width\n"
                                                                 "    Lumo.NavigationTabButton { text: \"One\"; icon.name: \"favorite\"; badgeText: \"12\" }\n"
                                                                 "    Lumo.NavigationTabButton { text: \"Two\"; needsAttention: true } }\n"
                                                                 "Lumo.NavigationTabButton { y: 100; text: \"Alone\"; icon.name: \"user\" }");
        // Nothing in the body triggers the action. The row checks that connecting it to a pool, a
        // page row and a page address is silent.
        QTest::newRow("PagePoolAction") << 11 << QByteArray("Lumo.PagePool { id: pool }\n"
                                                            "Lumo.PageRow { id: row; anchors.fill: parent; initialPage: Lumo.Page { title: \"Base\" } }\n"
                                                            "Lumo.PagePoolAction { id: action; pagePool: pool; pageStack: row; page: \"qrc:/nowhere.qml\" }");
        QTest::newRow("AboutPage") << 6 << QByteArray("Lumo.AboutPage { anchors.fill: parent; " + about + " }");
        // A number stands where an object is expected, so reading any field of it gives undefined.
        // The page must put up with that without a warning.
        QTest::newRow("AboutPage without data") << 6 << QByteArray("Lumo.AboutPage { anchors.fill: parent; aboutData: 5 }");
        // Children of a Flickable are placed in its content item, so the width comes from the
        // Flickable by its id, while the content height follows the item.
        QTest::newRow("AboutItem") << 19 << QByteArray("Flickable { id: flick; anchors.fill: parent; contentHeight: about.implicitHeight\n"
                                                       "    Lumo.AboutItem { id: about; width: flick.width; " + about + " } }");
        // Each page is given as a Component, so no page exists until something instantiates it.
        // The second one has neither description nor content, which covers the empty case.
        const QByteArray actions = "actions: [ Lumo.SettingAction { text: \"General\"; icon.name: \"configure\"\n"
                                   "        pageComponent: Component { Lumo.GenericSettingsPage { title: \"General\"; description: \"How it starts\"\n"
                                   "            QQC2.CheckBox { text: \"Open the last file\" } } } },\n"
                                   "    Lumo.SettingAction { text: \"Accounts\"; icon.name: \"user\"\n"
                                   "        pageComponent: Component { Lumo.GenericSettingsPage { title: \"Accounts\" } } } ]";
        QTest::newRow("CategorizedSettings") << 18 << QByteArray("Lumo.CategorizedSettings { anchors.fill: parent\n    " + actions + " }");
        // Opens each of the three entries, none of which names a page, and then index 7, which
        // lies past the last valid index of 2.
        QTest::newRow("CategorizedSettings with odd actions") << 18 << QByteArray("Lumo.CategorizedSettings { id: settings; anchors.fill: parent\n"
                                                                                 "    actions: [ QtObject {}, QQC2.Action { text: \"Plain\" }, Lumo.SettingAction { text: \"No page\" } ]\n"
                                                                                 "    Component.onCompleted: { settings.openCategory(0); settings.openCategory(1); settings.openCategory(2); settings.openCategory(7) } }");
        QTest::newRow("GenericSettingsPage") << 18 << QByteArray("Lumo.GenericSettingsPage { anchors.fill: parent; title: \"General\"; description: \"A long sentence about what these settings change, long enough to wrap.\"\n"
                                                                 "    QQC2.Switch { text: \"Enabled\" } }");
        QTest::newRow("SettingAction") << 18 << QByteArray("Lumo.SettingAction { text: \"General\"; icon.name: \"configure\"; page: \"General.qml\" }");
    }

    // The warnings are read last, after the view is gone, so a single check covers creation,
    // showing, resizing and destruction.
    void components()
    {
        QFETCH(int, minor);
        QFETCH(QByteArray, body);

        // Held by pointer so that it can be destroyed in the middle of the function, before the
        // warnings are read.
        auto view = std::make_unique<QQuickView>();
        // Starts at 400 so that the first step of the resizing, to 300, is already a change of
        // width.
        view->resize(400, 600);
        QString error;
        QVERIFY2(LumoranaTest::showDocument(*view, document(minor, body), QUrl(QStringLiteral("qrc:/navpages.qml")), &error),
                 qPrintable(error));
        resizeThrough(view.get());
        // Bindings can still be evaluated while their objects are torn down; whatever they print
        // then has to count too.
        view.reset();
        // Runs the event loop briefly. This also delivers deferred deletions, so objects released
        // with deleteLater() are gone before the check.
        QTest::qWait(20);
        QVERIFY2(LumoranaTest::componentWarnings().isEmpty(), qPrintable(LumoranaTest::componentWarnings().join(QLatin1Char('\n'))));
    }

    // The examples of the reference documentation run as they are, without a word.
    void snippets_data()
    {
        QTest::addColumn<QString>("file");
        // The build has to define the macro as a string literal, because QStringLiteral joins its
        // own prefix to it.
        const QDir snippets(QStringLiteral(LUMORANA_SNIPPETS_DIR));
        // The type name serves as both row name and file name: "AboutPage" becomes AboutPage.qml
        // in the snippets folder. A name without a file still gets its row and fails in
        // snippets().
        for (const QString &type : s_snippetTypes) {
            const QString file = snippets.filePath(type + QStringLiteral(".qml"));
            QTest::newRow(qPrintable(type)) << file;
        }
    }

    // An example may have a window or a plain item as its root. Both cases end up with a window to
    // show and resize, and then follow the same steps as components().
    void snippets()
    {
        QFETCH(QString, file);
        QVERIFY2(QFile::exists(file), qPrintable(file));
        // Declared before the component and the root object, so it outlives both even when a check
        // returns early.
        QQmlEngine engine;
        engine.addImportPath(LumoranaTest::importPath());
        QQmlComponent component(&engine, QUrl::fromLocalFile(file));
        QVERIFY2(component.isReady(), qPrintable(component.errorString()));
        QScopedPointer<QObject> root(component.create());
        QVERIFY2(root, qPrintable(component.errorString()));
        // Stays null when the example brings its own window.
        QScopedPointer<QQuickView> view;
        auto window = qobject_cast<QQuickWindow *>(root.data());
        if (!window) {
            auto item = qobject_cast<QQuickItem *>(root.data());
            QVERIFY(item);
            view.reset(new QQuickView);
            view->setResizeMode(QQuickView::SizeRootObjectToView);
            // This sets the visual parent only. Ownership stays with root, which deletes the item
            // later.
            item->setParentItem(view->contentItem());
            // An example without a size of its own would give an empty window, so 100 is the
            // least: a width of 0 becomes 100, while 640 stays 640.
            view->resize(qMax(100, int(item->width())), qMax(100, int(item->height())));
            // The item was parented by hand and is not the view's root object, so its size is
            // passed on here. With the item as context object, the connection ends when the item
            // is destroyed.
            QObject::connect(view.data(), &QWindow::widthChanged, item, [item](int width) { item->setWidth(width); });
            QObject::connect(view.data(), &QWindow::heightChanged, item, [item](int height) { item->setHeight(height); });
            window = view.data();
        }
        window->show();
        // Resizing starts only once the window is on screen, so that the new widths are really
        // laid out and drawn.
        QVERIFY(QTest::qWaitForWindowExposed(window));
        resizeThrough(window);
        // Deletes the example before the view that hosts it. If the root was itself a window, the
        // window pointer dangles from here on and must not be used again.
        root.reset();
        view.reset();
        QTest::qWait(20);
        QVERIFY2(LumoranaTest::componentWarnings().isEmpty(), qPrintable(LumoranaTest::componentWarnings().join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TestNavPagesWarnings)
#include "tst_navpageswarnings.moc"

// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#include <messagecatcher.h>
#include <testpackage.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

namespace
{
// A full application: both drawers, pages with every kind of action, a notification.
const char *const s_application = R"(
    globalDrawer: Lumo.GlobalDrawer {
        title: "Application"; titleIcon: "favorite"; collapsible: true
        topContent: Lumo.Label { text: "Top" }
        actions: [ Lumo.Action { text: "One"; icon.name: "go-next" },
                   Lumo.Action { text: "Two"; Lumo.Action { text: "Child" } } ]
        footer: Lumo.Label { text: "Footer" }
    }
    contextDrawer: Lumo.ContextDrawer {}
    Component {
        id: page
        Lumo.ScrollablePage {
            title: "A page with a long title that has to be cut"
            mainAction: Lumo.Action { text: "Main"; icon.name: "document-new" }
            leftAction: Lumo.Action { text: "Left" }
            rightAction: Lumo.Action { text: "Right" }
            actions: [ Lumo.Action { text: "Extra" } ]
            contextualActions: [ Lumo.Action { text: "Context" } ]
            Rectangle { implicitHeight: 1500; implicitWidth: 100 }
        }
    }
    Component.onCompleted: {
        pageStack.push([page, page, page])
        showPassiveNotification("Hello", "long", "Undo", function() {})
    }
)";
}

// Each window and component of the shell is created, shown, resized from 300 to 1600 px
// and destroyed; nothing may print a warning on the way.
class TestShellWarnings : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this once, ahead of the first test, so collecting is switched on before a
    // document loads. The tests then clear and read the shared list returned by
    // componentWarnings().
    void initTestCase()
    {
        LumoranaTest::collectComponentWarnings();
    }

    // Each row becomes one run of lifecycle(). A row streams its values in the order the columns
    // are added: the minor import version first, then the QML body without its imports.
    void lifecycle_data()
    {
        QTest::addColumn<int>("minor");
        QTest::addColumn<QByteArray>("document");

        // Opens an Item that the rows using it must close, hence their two closing braces at the
        // end. With an Item as root, run() has to supply the window itself.
        const QByteArray item = "Item {\n    width: 480; height: 360\n";
        // The QByteArray around the first literal is needed because + cannot join two plain char
        // pointers.
        QTest::newRow("ApplicationWindow") << 0 << (QByteArray("Lumo.ApplicationWindow {\n") + s_application + "}\n");
        QTest::newRow("RouterWindow") << 12 << QByteArray("Lumo.RouterWindow {\n"
            "    initialRoute: \"home\"\n"
            "    routes: [ Lumo.PageRoute { name: \"home\"; Component { Lumo.Page { title: \"Home\" } } } ]\n"
            "    globalDrawer: Lumo.GlobalDrawer { actions: [ Lumo.Action { text: \"One\" } ] }\n}\n");
        QTest::newRow("AbstractApplicationWindow") << 0 << QByteArray("Lumo.AbstractApplicationWindow {\n"
            "    header: Lumo.ToolBarApplicationHeader {}\n"
            "    footer: Lumo.AbstractApplicationHeader {}\n"
            "    globalDrawer: Lumo.OverlayDrawer { Lumo.Label { text: \"Drawer\" } }\n}\n");
        QTest::newRow("ApplicationItem") << 1 << (item + "Lumo.ApplicationItem {\n    anchors.fill: parent\n"
            "    header: Lumo.ApplicationHeader {}\n" + s_application + "}\n}\n");
        QTest::newRow("AbstractApplicationItem") << 1 << (item + "Lumo.AbstractApplicationItem {\n    anchors.fill: parent\n"
            "    footer: Lumo.AbstractApplicationHeader {}\n    Lumo.Label { text: \"Content\" }\n}\n}\n");
        QTest::newRow("SplitDrawer") << 0 << QByteArray("Lumo.ApplicationWindow {\n"
            "    globalDrawer: Lumo.SplitDrawer { drawerOpen: true; Lumo.Label { text: \"Side\" } }\n"
            "    initialPage: Component { Lumo.Page { title: \"Content\" } }\n}\n");
        // The style line comes ahead of the shared body inside the same object, so this row and
        // the next repeat the first row's content with another header style.
        QTest::newRow("Breadcrumb") << 0 << (QByteArray("Lumo.ApplicationWindow {\n"
            "    pageStack.globalToolBar.style: Lumo.ApplicationHeaderStyle.Breadcrumb\n") + s_application + "}\n");
        QTest::newRow("No header") << 0 << (QByteArray("Lumo.ApplicationWindow {\n"
            "    pageStack.globalToolBar.style: Lumo.ApplicationHeaderStyle.None\n") + s_application + "}\n");
    }

    void lifecycle()
    {
        QFETCH(int, minor);
        QFETCH(QByteArray, document);
        // The minor number completes the import version: 12 gives "import org.zeq.lumorana 2.12 as
        // Lumo". The Lumo qualifier must stay, since every row's body uses it.
        run("import QtQuick 2.15\nimport QtQuick.Controls 2.15 as QQC2\nimport org.zeq.lumorana 2." + QByteArray::number(minor)
                + " as Lumo\n" + document,
            QUrl(QStringLiteral("qrc:/shellwarnings.qml")));
    }

    // The documentation's examples of the shell types run the same course.
    void snippets_data()
    {
        QTest::addColumn<QString>("file");
        const QDir directory(QStringLiteral(LUMORANA_SNIPPET_DIR));
        for (const char *name : {"AbstractApplicationWindow", "ApplicationWindow", "AbstractApplicationItem", "ApplicationItem",
                                 "RouterWindow", "AbstractApplicationHeader", "ApplicationHeader", "ToolBarApplicationHeader",
                                 "OverlayDrawer", "GlobalDrawer", "ContextDrawer", "SplitDrawer", "PageRow", "Page"}) {
            // The type name serves as row name and file name, so "Page" loads Page.qml from the
            // snippet directory.
            QTest::newRow(name) << directory.filePath(QLatin1String(name) + QLatin1String(".qml"));
        }
    }

    void snippets()
    {
        QFETCH(QString, file);
        QFile source(file);
        QVERIFY2(source.open(QIODevice::ReadOnly), qPrintable(file));
        const QByteArray text = source.readAll();
        // Exactly two markers are required, one opening and one closing the excerpt; a missing or
        // additional one fails the row before anything is loaded.
        QVERIFY2(text.count("//! [0]") == 2, "the shown part is marked");
        // The snippet brings its own imports, so nothing is prepended. Its real file URL lets
        // relative references resolve beside it.
        run(text, QUrl::fromLocalFile(file));
    }

    // In a right-to-left application the drawers swap edges: the global drawer comes from the
    // right, the context drawer from the left, and the docked drawer pushes the pages left.
    void rightToLeft()
    {
        LumoranaTest::componentWarnings().clear();
        QGuiApplication::setLayoutDirection(Qt::RightToLeft);
        // The layout direction belongs to the whole application, and a failing check returns
        // early, so a destructor puts it back. Being declared before the engine and the root, it
        // runs after both are destroyed, and the window never sees the direction flip.
        struct Restore {
            ~Restore() { QGuiApplication::setLayoutDirection(Qt::LeftToRight); }
        } restore;
        QQmlEngine engine;
        engine.addImportPath(LumoranaTest::importPath());
        QQmlComponent component(&engine);
        component.setData("import QtQuick 2.15\nimport org.zeq.lumorana 2.0 as Lumo\n"
                          "Lumo.ApplicationWindow { width: 1000; height: 400\n"
                          "    globalDrawer: Lumo.GlobalDrawer { title: \"Menu\" }\n"
                          "    contextDrawer: Lumo.ContextDrawer {}\n"
                          "    initialPage: Component { Lumo.Page { title: \"Start\" } } }\n",
                          QUrl(QStringLiteral("qrc:/righttoleft.qml")));
        QScopedPointer<QObject> root(component.create());
        QVERIFY2(root, qPrintable(component.errorString()));
        auto window = qobject_cast<QQuickWindow *>(root.data());
        QVERIFY(window);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QObject *global = root->property("globalDrawer").value<QObject *>();
        QObject *context = root->property("contextDrawer").value<QObject *>();
        QCOMPARE(global->property("edge").toInt(), int(Qt::RightEdge));
        QCOMPARE(context->property("edge").toInt(), int(Qt::LeftEdge));
        auto row = root->property("pageStack").value<QQuickItem *>();
        // Position 1.0 means fully open; the geometry checks below depend on it, so this waits.
        QTRY_COMPARE(global->property("position").toReal(), 1.0);
        QCOMPARE(row->x(), 0.0);
        // The drawer takes its room from the right: the row stays at x 0 and only loses width, for
        // example 1000 - 200 = 800 with a drawer 200 wide.
        QCOMPARE(row->width(), window->width() - global->property("width").toReal());
        QVERIFY2(LumoranaTest::componentWarnings().isEmpty(), qPrintable(LumoranaTest::componentWarnings().join(QLatin1Char('\n'))));
    }

private:
    // Shared course of lifecycle() and snippets(). A failed check returns from this function only,
    // so callers keep the call as their last statement.
    void run(const QByteArray &document, const QUrl &url)
    {
        LumoranaTest::componentWarnings().clear();

        // Declared before the root object so that it outlives it, even on an early return.
        QQmlEngine engine;
        engine.addImportPath(LumoranaTest::importPath());
        QQmlComponent component(&engine);
        component.setData(document, url);
        QScopedPointer<QObject> root(component.create());
        QVERIFY2(root, qPrintable(component.errorString()));

        QScopedPointer<QQuickWindow> ownWindow;
        QQuickWindow *window = qobject_cast<QQuickWindow *>(root.data());
        QQuickItem *sized = nullptr;
        if (!window) {
            ownWindow.reset(new QQuickWindow);
            window = ownWindow.data();
            sized = qobject_cast<QQuickItem *>(root.data());
            QVERIFY(sized);
            // This sets the visual parent only; root still owns the item, and the window will not
            // delete it.
            sized->setParentItem(window->contentItem());
        }
        window->resize(480, 360);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QTest::qWait(100);

        // From a phone to a wide desktop and back, each step drawn.
        for (int width : {300, 360, 500, 700, 900, 1200, 1600, 700, 300}) {
            window->resize(width, 600);
            // A window does not resize items placed in its content item, so the hosted root is
            // given each size by hand.
            if (sized) {
                sized->setSize(QSizeF(width, 600));
            }
            // The platform may apply a resize later, so the width is awaited before the pause for
            // drawing.
            QTRY_COMPARE(window->width(), width);
            QTest::qWait(60);
        }
        window->hide();
        // The content goes before the window hosting it. If root is itself the window, the pointer
        // above dangles from here on and ownWindow is empty.
        root.reset();
        ownWindow.reset();
        // Runs the event loop so that deferred deletions and late warnings arrive before the final
        // check, which therefore covers destruction too.
        QTest::qWait(50);
        QVERIFY2(LumoranaTest::componentWarnings().isEmpty(), qPrintable(LumoranaTest::componentWarnings().join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TestShellWarnings)
#include "tst_shellwarnings.moc"

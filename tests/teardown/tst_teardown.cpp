// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#include <messagecatcher.h>
#include <testpackage.h>

#include <QFile>
#include <QJSValue>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <memory>

// Every type the module registers, created, shown and destroyed in each place an application
// puts one (alone, in an item, in a layout, in a window of its own), with its parent going
// first or last: none of it may print a warning.
namespace
{
// Turns the module's type description into test rows, and each row into a small QML document that
// is created, shown and torn down. registeredTypes() supplies names and versions, document() wraps
// a type in its host, and alone() or hosted() runs the life cycle. Warnings gather in the
// process-wide list behind componentWarnings(), which is emptied before each row and must still be
// empty after the last deletion of that row.
struct Registered {
    QString name;
    int minor = 0;
    // Lines added to the type's body: what it needs to be usable, or a fuller set-up.
    QByteArray body;
    // The row's label; it differs from name for the fuller set-ups, which share a type with its
    // bare form.
    QString tag;
};

// Types that warn by design until they have what they need: given the least of it.
QByteArray needs(const QString &name)
{
    static const QHash<QString, QByteArray> needed = {
        {QStringLiteral("PageRouter"),
         "pageStack: Lumo.ColumnView {}\n    initialRoute: \"home\"\n    Lumo.PageRoute { name: \"home\"; Item {} }"},
        {QStringLiteral("RouterWindow"),
         "initialRoute: \"home\"\n    routes: [ Lumo.PageRoute { name: \"home\"; Component { Lumo.Page {} } } ]"},
        {QStringLiteral("ToolBarLayout"),
         "fullDelegate: Component { Item {} }\n    iconDelegate: Component { Item {} }\n    moreButton: Component { Item {} }"},
    };
    // Empty for a type not in the table, which is then created with no extra lines.
    return needed.value(name);
}

// Fuller set-ups of types whose teardown has more to undo than their bare form shows.
QList<Registered> configured()
{
    const QByteArray actions = "actions: [ Lumo.Action { text: \"One\"; icon.name: \"edit-copy\"; checkable: true }, "
                               "Lumo.Action { text: \"Two\"; icon.name: \"edit-delete\" } ]";
    // Each name must match a registered creatable type, or registeredTypes() leaves the entry out.
    return {
        {QStringLiteral("NavigationTabBar"), 0, "position: T.TabBar.Header; " + actions, QStringLiteral("NavigationTabBar, header with actions")},
        {QStringLiteral("NavigationTabBar"), 0, "position: T.TabBar.Header\n    Lumo.NavigationTabButton { text: \"One\"; checked: true }\n"
                                                "    Lumo.NavigationTabButton { text: \"Two\"; badgeText: \"3\" }",
         QStringLiteral("NavigationTabBar, header with buttons")},
        {QStringLiteral("SwipeListItem"), 0, "text: \"Row\"; alwaysVisibleActions: true; " + actions, QStringLiteral("SwipeListItem, with actions")},
        {QStringLiteral("SwipeListItem2"), 0, "text: \"Row\"; " + actions + "\n    Component.onCompleted: swipe.open(T.SwipeDelegate.Right)",
         QStringLiteral("SwipeListItem2, swiped open")},
        {QStringLiteral("ApplicationWindow"), 0, "header: Lumo.NavigationTabBar { position: T.TabBar.Header; " + actions + " }\n"
                                                 "    footer: Lumo.NavigationTabBar { " + actions + " }",
         QStringLiteral("ApplicationWindow, NavigationTabBar as header and footer")},
        {QStringLiteral("OverlaySheet"), 0,
         "header: Lumo.Heading { text: \"Title\" }\n    footer: Row { Lumo.Label { text: \"Footer\" } }\n    Lumo.Label { text: \"Content\" }",
         QStringLiteral("OverlaySheet, with header, footer and content")},
    };
}

// The creatable types of the public module, read from the type description that the build
// writes beside the plugin, so that a new registration is tried without a change here.
QList<Registered> registeredTypes(int *newestMinor)
{
    QList<Registered> types;
    QFile file(LumoranaTest::importPath() + QStringLiteral("/org/zeq/lumorana/plugins.qmltypes"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return types;
    }
    const QString description = QString::fromUtf8(file.readAll());
    // Top-level components open at four spaces of indent and close at the same.
    static const QRegularExpression block(QStringLiteral("\\n    Component \\{\\n(.*?)\\n    \\}"), QRegularExpression::DotMatchesEverythingOption);
    // An entry "org.zeq.lumorana/Heading 2.5" gives the name Heading and the minor version 5;
    // other modules and major versions do not match.
    static const QRegularExpression exportEntry(QStringLiteral("\"org\\.zeq\\.lumorana/(\\w+) 2\\.(\\d+)\""));
    *newestMinor = 0;
    for (auto blocks = block.globalMatch(description); blocks.hasNext();) {
        const QString body = blocks.next().captured(1);
        // The text between "exports: [" and the next "]"; empty when the component exports
        // nothing, which then yields no entries.
        const QString exports = body.section(QStringLiteral("exports: ["), 1).section(QLatin1Char(']'), 0, 0);
        // The description is searched for the exceptions, so a component that says nothing about
        // either counts as creatable.
        const bool creatable = !body.contains(QLatin1String("isCreatable: false")) && !body.contains(QLatin1String("isSingleton: true"));
        for (auto entries = exportEntry.globalMatch(exports); entries.hasNext();) {
            const auto entry = entries.next();
            // Taken before the creatable check, so types that cannot be created also raise the
            // newest version.
            const int minor = entry.captured(2).toInt();
            *newestMinor = std::max(*newestMinor, minor);
            // A type exported under several minor versions is listed once, with the first entry
            // met.
            const bool known = std::any_of(types.cbegin(), types.cend(), [&entry](const Registered &type) {
                return type.name == entry.captured(1);
            });
            if (creatable && !known) {
                types.append({entry.captured(1), minor, needs(entry.captured(1)), entry.captured(1)});
            }
        }
    }
    // Sorted before the fuller set-ups are added, so those come after all the bare types.
    std::sort(types.begin(), types.end(), [](const Registered &a, const Registered &b) {
        return a.name < b.name;
    });
    for (const Registered &fuller : configured()) {
        const auto base = std::find_if(types.cbegin(), types.cend(), [&fuller](const Registered &type) {
            return type.name == fuller.name;
        });
        if (base != types.cend()) {
            types.append({fuller.name, base->minor, fuller.body, fuller.tag});
        }
    }
    return types;
}

// Where the tested type is declared: as the document's root, or inside an object named "host" that
// hosted() can delete separately.
enum class Host { Alone, Item, Layout, Window };

// Assembles the QML source. For Host::Item and the name Heading, the root Item holds an Item
// "host", which holds Lumo.Heading with the object name "probe". The names "host" and "probe" are
// what hosted() searches for.
QByteArray document(Host host, int minor, const QString &name, const QByteArray &body)
{
    const QByteArray imports = "import QtQuick 2.15\nimport QtQuick.Layouts 1.15\nimport QtQuick.Window 2.15\n"
                               "import QtQuick.Templates 2.15 as T\nimport org.zeq.lumorana 2."
        + QByteArray::number(minor) + " as Lumo\n";
    // The line breaks around body let it start with a property of its own and keep the closing
    // brace apart from it.
    const QByteArray probe = "Lumo." + name.toUtf8() + " { objectName: \"probe\"\n    " + body + "\n}";
    switch (host) {
    case Host::Alone:
        return imports + probe + "\n";
    case Host::Item:
        return imports + "Item {\n    Item { objectName: \"host\"; anchors.fill: parent\n        " + probe + "\n    }\n}\n";
    case Host::Layout:
        return imports + "Item {\n    ColumnLayout { objectName: \"host\"; anchors.fill: parent\n        " + probe + "\n    }\n}\n";
    case Host::Window:
        return imports + "Item {\n    Window { objectName: \"host\"; visible: true; width: 480; height: 360\n        " + probe + "\n    }\n}\n";
    }
    return {};
}

// Deletes the object before returning. deleteLater() only posts an event, and sending the posted
// deletions at once spares a return to the event loop. The null receiver flushes those of all
// objects in this thread, including ones that the deletion itself posts. A null object is ignored.
void destroyNow(QObject *object)
{
    if (object) {
        object->deleteLater();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Opens what opens (popups, drawers, sheets, dialogs) and shows what is a window.
void show(QObject *probe, bool inWindow)
{
    if (auto window = qobject_cast<QWindow *>(probe)) {
        window->show();
        return;
    }
    // A popup outside any window has nowhere to open.
    if (inWindow && probe->metaObject()->indexOfMethod("open()") >= 0) {
        // Only an open() callable without arguments gets here; a type without one stays as it was
        // created.
        QMetaObject::invokeMethod(probe, "open");
    }
}

QString joined()
{
    return LumoranaTest::componentWarnings().join(QLatin1Char('\n'));
}
}

// Each test function runs the same types in another place. The three hosted ones also run each
// type through every teardown order.
class TestTeardown : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Installed before the first type is created, so that no message from the module is
        // missed.
        LumoranaTest::collectComponentWarnings();
        int minor = 0;
        // An empty list would leave the test functions without types to try, so the run fails here
        // with a reason.
        QVERIFY2(!registeredTypes(&minor).isEmpty(), "no type description beside the plugin");
    }

    void init()
    {
        // QTest calls init() before every data row, so a warning is charged to the row that caused
        // it.
        LumoranaTest::componentWarnings().clear();
    }

    void alone_data()
    {
        rows(false);
    }
    // The type as the root of its own document, outside any window or item.
    void alone()
    {
        QFETCH(QString, name);
        QFETCH(int, minor);
        QFETCH(QByteArray, body);
        QQmlEngine engine;
        engine.addImportPath(LumoranaTest::importPath());
        QQmlComponent component(&engine);
        component.setData(document(Host::Alone, minor, name, body), QUrl(QStringLiteral("qrc:/teardown.qml")));
        // Declared after the engine, so the object goes first even when a check below returns
        // early.
        std::unique_ptr<QObject> probe(component.create());
        QVERIFY2(probe, qPrintable(component.errorString()));
        // With no window around it a popup is not opened, but a type that is itself a window is
        // still shown.
        show(probe.get(), false);
        QTest::qWait(20);
        probe.reset();
        // Delivers deletions that the destructor put off, so that their warnings arrive before the
        // check.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY2(LumoranaTest::componentWarnings().isEmpty(), qPrintable(joined()));
    }

    void inItem_data()
    {
        rows(true);
    }
    void inItem()
    {
        hosted(Host::Item);
    }

    void inLayout_data()
    {
        rows(true);
    }
    void inLayout()
    {
        hosted(Host::Layout);
    }

    void inWindow_data()
    {
        rows(true);
    }
    void inWindow()
    {
        hosted(Host::Window);
    }

private:
    // Fills the data table: one row per type for alone(), which does not read the order, and four
    // for a hosted test, so 10 types make 40 rows.
    void rows(bool hosted)
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("minor");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("order");
        int minor = 0;
        const QList<Registered> types = registeredTypes(&minor);
        // Indexed by the value of Order, so both must keep the same sequence.
        static const char *const orders[] = {"parent deleted first", "parent destroyed first from QML", "parent last", "with its window"};
        for (const Registered &type : types) {
            if (!hosted) {
                QTest::addRow("%s", qPrintable(type.tag)) << type.name << minor << type.body << int(Order::ParentLast);
                continue;
            }
            for (int order = 0; order < 4; ++order) {
                // Every row imports the newest minor version found, not the type's own, since
                // types added in earlier minor versions resolve there too.
                QTest::addRow("%s, %s", qPrintable(type.tag), orders[order]) << type.name << minor << type.body << order;
            }
        }
    }

    // Which object goes first. The values travel through the test table as int and are cast back
    // in hosted().
    enum class Order { ParentDeletedFirst, ParentDestroyedFirst, ParentLast, WithWindow };

    // Shows the type inside its host, removes the two in the order given by the row, then destroys
    // the view and checks for warnings.
    void hosted(Host where)
    {
        QFETCH(QString, name);
        QFETCH(int, minor);
        QFETCH(QByteArray, body);
        QFETCH(int, order);
        auto view = std::make_unique<QQuickView>();
        view->engine()->addImportPath(LumoranaTest::importPath());
        view->setResizeMode(QQuickView::SizeRootObjectToView);
        view->resize(480, 360);
        QQmlComponent component(view->engine());
        component.setData(document(where, minor, name, body), QUrl(QStringLiteral("qrc:/teardown.qml")));
        QObject *root = component.isReady() ? component.create() : nullptr;
        QVERIFY2(root, qPrintable(component.errorString()));
        // Hands root to the view, which from here on deletes it.
        view->setContent(component.url(), &component, root);
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view.get()));
        // QPointer turns null when its object is deleted, which is how the checks below see that
        // the probe is gone.
        QPointer<QObject> host = root->findChild<QObject *>(QStringLiteral("host"));
        QPointer<QObject> probe = root->findChild<QObject *>(QStringLiteral("probe"));
        QVERIFY(host);
        QVERIFY(probe);
        show(probe, true);
        // A few frames, so that what opens is under way or open when it goes.
        QTest::qWait(50);
        switch (Order(order)) {
        case Order::ParentDeletedFirst:
            // As native code deletes an item: the parent's destructor runs before the child's.
            destroyNow(host);
            // Deleting the host must take the probe with it.
            QVERIFY(!probe);
            break;
        case Order::ParentDestroyedFirst: {
            // Reaches QML's destroy() from C++ through the host's script wrapper.
            // callWithInstance() supplies the host as "this", which the method acts on.
            QJSValue destroy = view->engine()->newQObject(host).property(QStringLiteral("destroy"));
            QVERIFY(destroy.isCallable());
            destroy.callWithInstance(view->engine()->newQObject(host));
            // destroy() without a delay only schedules the deletion, so it is carried out here.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QVERIFY(!probe);
            break;
        }
        case Order::ParentLast:
            destroyNow(probe);
            // Lets the host run for a moment without its child, so that a late reaction to the
            // loss can show up as a warning.
            QTest::qWait(10);
            destroyNow(host);
            break;
        // Nothing is deleted beforehand: host and probe are both alive when the view goes below.
        case Order::WithWindow:
            break;
        }
        QTest::qWait(10);
        // Takes the remaining objects and the engine down together; warnings from this step count
        // as well, so the check comes last.
        view.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY2(LumoranaTest::componentWarnings().isEmpty(), qPrintable(joined()));
    }
};

QTEST_MAIN(TestTeardown)
#include "tst_teardown.moc"

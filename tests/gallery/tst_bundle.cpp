#include <testpackage.h>

#include <algorithm>

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickView>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTest>

namespace
{
QStringList s_messages;
QtMessageHandler s_previous = nullptr;

// Every warning of any category counts against the component that caused it, except the
// module's note that this machine has no platform style plugin.
void collect(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    const QByteArray category(context.category ? context.category : "");
    if (type != QtDebugMsg && type != QtInfoMsg && !category.startsWith("qt.qpa")
        && message != QLatin1String("Failed to find a Lumorana platform plugin")) {
        s_messages << message;
    }
    if (s_previous) {
        s_previous(type, context, message);
    }
}

QByteArray document(int minor, const QByteArray &body)
{
    return "import QtQuick 2.15\nimport QtQuick.Layouts 1.15\nimport QtQuick.Controls 2.15 as QQC2\nimport org.zeq.lumorana 2." + QByteArray::number(minor)
        + " as Lumo\nItem {\n    width: 480\n    height: 360\n" + body + "\n}\n";
}
}

// Each component of the default bundle, loaded through the module from the package's
// "assets:/android_rcc_bundle.rcc" at the version that introduced it.
class TestBundle : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        s_previous = qInstallMessageHandler(collect);
    }

    void init()
    {
        s_messages.clear();
    }

    void components_data()
    {
        QTest::addColumn<int>("minor");
        QTest::addColumn<QByteArray>("body");
        // Evaluated in the document once it has been laid out; "probe" is the component.
        QTest::addColumn<QString>("check");

        const QString sized = QStringLiteral("probe.width > 0 && probe.height > 0");
        QTest::newRow("Action") << 0 << QByteArray("Lumo.Action { id: probe; text: \"Go\"; icon.name: \"go-next\" }")
                                << QStringLiteral("probe.visible && probe.displayHint === 0 && probe.tooltip === \"Go\"");
        QTest::newRow("BasicListItem") << 0 << QByteArray("Lumo.BasicListItem { id: probe; label: \"Row\"; subtitle: \"More\"; icon.name: \"favorite\" }")
                                       << QStringLiteral("probe.implicitHeight >= Lumo.Units.gridUnit * 2 && probe.implicitWidth > 0");
        QTest::newRow("Heading") << 0 << QByteArray("Lumo.Heading { id: probe; text: \"Title\"; level: 1 }\nLumo.Label { id: body; text: \"Title\" }")
                                 << QStringLiteral("probe.font.pointSize > body.font.pointSize && Qt.colorEqual(probe.color, \"#263238\")");
        QTest::newRow("Separator") << 0 << QByteArray("Lumo.Separator { id: probe; width: 100 }") << sized;
        QTest::newRow("PageRow") << 0 << QByteArray("Lumo.PageRow { id: probe; anchors.fill: parent\n"
                                                    "    initialPage: Component { Lumo.Page { title: \"One\" } } }")
                                 << QStringLiteral("probe.depth === 1 && probe.currentItem !== null && probe.currentItem.title === \"One\"");
        QTest::newRow("Label") << 0 << QByteArray("Lumo.Label { id: probe; text: \"Text\" }")
                               << QStringLiteral("Qt.colorEqual(probe.color, \"#263238\") && probe.implicitWidth > 0");
        QTest::newRow("Page") << 0 << QByteArray("Lumo.Page { id: probe; anchors.fill: parent; title: \"Page\"\n"
                                                 "    actions: [ Lumo.Action { text: \"A\" } ] }")
                              << QStringLiteral("probe.header.visible && probe.header.height > 0 && probe.isCurrentPage");
        QTest::newRow("ScrollablePage") << 0 << QByteArray("Lumo.ScrollablePage { id: probe; anchors.fill: parent; title: \"Long\"\n"
                                                           "    Rectangle { Layout.fillWidth: true; implicitHeight: 2000 } }")
                                        << QStringLiteral("probe.flickable.contentHeight > 2000");
        QTest::newRow("FormLayout") << 3 << QByteArray("Lumo.FormLayout { id: probe; width: 400\n"
                                                       "    QQC2.TextField { Lumo.FormData.label: \"&Name:\" } }")
                                    << QStringLiteral("probe.implicitWidth > 0 && probe.implicitHeight > 0 && probe.wideMode");
        QTest::newRow("AbstractCard") << 4 << QByteArray("Lumo.AbstractCard { id: probe; Lumo.Label { text: \"Body\" } }") << sized;
        QTest::newRow("Card") << 4 << QByteArray("Lumo.Card { id: probe; width: 300; banner.title: \"Card\"\n"
                                                 "    actions: [ Lumo.Action { text: \"Open\" } ]\n"
                                                 "    Lumo.Label { text: \"Body\" } }")
                              << QStringLiteral("probe.banner.visible && probe.footer.visible && probe.height > probe.footer.implicitHeight");
        QTest::newRow("InlineMessage") << 4 << QByteArray("Lumo.InlineMessage { id: probe; width: 300; type: Lumo.MessageType.Error; text: \"Failed\"; showCloseButton: true }")
                                       << QStringLiteral("probe.__icon === \"dialog-error\" && Qt.colorEqual(probe.__tone, probe.Lumo.Theme.negativeTextColor) && probe.height > 0");
        QTest::newRow("ActionToolBar") << 5 << QByteArray("Lumo.ActionToolBar { id: probe; width: 400\n"
                                                          "    actions: [ Lumo.Action { text: \"One\" }, Lumo.Action { text: \"Two\"; displayHint: 4 } ] }")
                                       << QStringLiteral("probe.hiddenActions.length === 1 && probe.visibleWidth > 0 && probe.implicitHeight > 0");
        QTest::newRow("SearchField") << 8 << QByteArray("Lumo.SearchField { id: probe; text: \"query\" }") << sized;
        QTest::newRow("PasswordField") << 8 << QByteArray("Lumo.PasswordField { id: probe; text: \"secret\" }")
                                       << QStringLiteral("probe.echoMode === TextInput.Password && probe.width > 0");
        QTest::newRow("ListSectionHeader") << 10 << QByteArray("Lumo.ListSectionHeader { id: probe; label: \"Section\" }")
                                           << QStringLiteral("probe.text === \"Section\" && probe.implicitHeight > 0");
        QTest::newRow("ShadowedImage") << 12 << QByteArray("Lumo.ShadowedImage { id: probe; width: 50; height: 50; radius: 10; source: \"qrc:/icons/talvor-internal/scalable/user.svg\" }")
                                       << QStringLiteral("probe.status === Image.Ready && probe.radius === 10");
        QTest::newRow("PlaceholderMessage") << 12 << QByteArray("Lumo.PlaceholderMessage { id: probe; text: \"Empty\"; iconName: \"mail-message\" }")
                                            << sized;
        QTest::newRow("Avatar") << 13 << QByteArray("Lumo.Avatar { id: probe; name: \"Ada Lovelace\" }")
                                << QStringLiteral("probe.__showInitials && probe.width > 0");
        QTest::newRow("Chip") << 19 << QByteArray("Lumo.Chip { id: probe; text: \"Tag\" }") << sized;
        // Application shell.
        QTest::newRow("AbstractApplicationWindow") << 0 << QByteArray("Lumo.AbstractApplicationWindow { id: probe; width: 400; height: 300 }")
                                                   << QStringLiteral("probe.pageStack === null && !probe.wideScreen && probe.controlsVisible");
        QTest::newRow("ApplicationWindow") << 0 << QByteArray("Lumo.ApplicationWindow { id: probe; width: 900; height: 300\n"
                                                              "    initialPage: Component { Lumo.Page { title: \"Start\" } } }")
                                           << QStringLiteral("probe.wideScreen && probe.pageStack.depth === 1");
        QTest::newRow("AbstractApplicationItem") << 1 << QByteArray("Lumo.AbstractApplicationItem { id: probe; anchors.fill: parent\n"
                                                                    "    header: Rectangle { height: 20 } }")
                                                 << QStringLiteral("probe.contentItem.y === 20 && probe.header.width === probe.width");
        QTest::newRow("ApplicationItem") << 1 << QByteArray("Lumo.ApplicationItem { id: probe; anchors.fill: parent\n"
                                                            "    initialPage: Component { Lumo.Page { title: \"Inside\" } } }")
                                         << QStringLiteral("probe.pageStack.currentItem.title === \"Inside\" && probe.pageStack.width === probe.width");
        QTest::newRow("RouterWindow") << 12 << QByteArray("Lumo.RouterWindow { id: probe; initialRoute: \"home\"\n"
                                                          "    routes: [ Lumo.PageRoute { name: \"home\"; Component { Lumo.Page { title: \"Home\" } } } ] }")
                                      << QStringLiteral("probe.pageStack.depth === 1 && probe.router.routeActive([\"home\"])");
        QTest::newRow("AbstractApplicationHeader") << 0 << QByteArray("Lumo.AbstractApplicationHeader { id: probe; width: 300 }")
                                                   << QStringLiteral("probe.height === probe.preferredHeight && probe.height > 0");
        QTest::newRow("ApplicationHeader") << 0 << QByteArray("Lumo.ApplicationHeader { id: probe; width: 300 }")
                                           << QStringLiteral("probe.height > 0 && probe.headerStyle === Lumo.ApplicationHeaderStyle.Titles");
        QTest::newRow("ToolBarApplicationHeader") << 0 << QByteArray("Lumo.ToolBarApplicationHeader { id: probe; width: 300 }")
                                                  << QStringLiteral("probe.height > 0 && probe.actionToolBar !== null");
        QTest::newRow("OverlayDrawer") << 0 << QByteArray("Lumo.OverlayDrawer { id: probe; drawerOpen: true; Lumo.Label { text: \"In\" } }")
                                       << QStringLiteral("probe.visible && probe.modal && probe.edge === Qt.LeftEdge");
        QTest::newRow("GlobalDrawer") << 0 << QByteArray("Lumo.GlobalDrawer { id: probe; title: \"App\"\n"
                                                         "    actions: [ Lumo.Action { text: \"One\"; Lumo.Action { text: \"Child\" } } ] }")
                                      << QStringLiteral("probe.modal && !probe.drawerOpen && probe.currentSubMenu === null && probe.actions[0].children.length === 1");
        QTest::newRow("ContextDrawer") << 0 << QByteArray("Lumo.ContextDrawer { id: probe }")
                                       << QStringLiteral("!probe.enabled && probe.edge === Qt.RightEdge && probe.title === \"Actions\"");
        QTest::newRow("SplitDrawer") << 0 << QByteArray("Lumo.SplitDrawer { id: probe; drawerOpen: true }")
                                     << QStringLiteral("probe.visible && !probe.modal && probe.pushedWidth > 0");
        // The icons the components name come with the module, whichever icon set-up is in use.
        QTest::newRow("icons") << 0 << QByteArray("Lumo.Icon { id: probe; source: \"edit-find\" }\n"
                                                  "Lumo.Icon { id: other; source: \"overflow-menu\" }")
                               << QStringLiteral("probe.status === Lumo.Icon.Ready && other.status === Lumo.Icon.Ready");
    }

    void components()
    {
        QFETCH(int, minor);
        QFETCH(QByteArray, body);
        QFETCH(QString, check);

        QQuickView view;
        view.engine()->addImportPath(LumoranaTest::importPath());
        view.setResizeMode(QQuickView::SizeRootObjectToView);
        QQmlComponent component(view.engine());
        component.setData(document(minor, body), QUrl(QStringLiteral("qrc:/bundletest.qml")));
        QVERIFY2(component.isReady(), qPrintable(component.errorString()));
        QScopedPointer<QObject> root(component.create());
        QVERIFY2(root, qPrintable(component.errorString()));
        view.setContent(component.url(), &component, root.data());
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        // Layout, polish and a few frames.
        QTest::qWait(200);

        QQmlExpression expression(qmlContext(root.data()), root.data(), check);
        const QVariant result = expression.evaluate();
        QVERIFY2(!expression.hasError(), qPrintable(expression.error().toString()));
        QVERIFY2(result.toBool(), qPrintable(check));
        QVERIFY2(s_messages.isEmpty(), qPrintable(s_messages.join(QLatin1Char('\n'))));
        root.take();
    }

    // A component does not exist before the version that introduced it.
    void notBeforeItsVersion_data()
    {
        QTest::addColumn<int>("minor");
        QTest::addColumn<QByteArray>("name");
        QTest::newRow("FormLayout") << 3 << QByteArray("FormLayout");
        QTest::newRow("Card") << 4 << QByteArray("Card");
        QTest::newRow("ActionToolBar") << 5 << QByteArray("ActionToolBar");
        QTest::newRow("SearchField") << 8 << QByteArray("SearchField");
        QTest::newRow("ListSectionHeader") << 10 << QByteArray("ListSectionHeader");
        QTest::newRow("PlaceholderMessage") << 12 << QByteArray("PlaceholderMessage");
        QTest::newRow("Avatar") << 13 << QByteArray("Avatar");
        QTest::newRow("Chip") << 19 << QByteArray("Chip");
        // Application shell.
        QTest::newRow("AbstractApplicationItem") << 1 << QByteArray("AbstractApplicationItem");
        QTest::newRow("ApplicationItem") << 1 << QByteArray("ApplicationItem");
        QTest::newRow("RouterWindow") << 12 << QByteArray("RouterWindow");
    }

    void notBeforeItsVersion()
    {
        QFETCH(int, minor);
        QFETCH(QByteArray, name);
        QQmlEngine engine;
        engine.addImportPath(LumoranaTest::importPath());
        QQmlComponent component(&engine);
        component.setData(document(minor - 1, "Lumo." + name + " {}"), QUrl(QStringLiteral("qrc:/bundletest.qml")));
        QVERIFY(component.isError());
        QVERIFY2(component.errorString().contains(QString::fromLatin1(name)), qPrintable(component.errorString()));
    }

    QQuickView *showDocument(int minor, const QByteArray &body)
    {
        auto view = new QQuickView;
        view->engine()->addImportPath(LumoranaTest::importPath());
        view->setResizeMode(QQuickView::SizeRootObjectToView);
        QQmlComponent component(view->engine());
        component.setData(document(minor, body), QUrl(QStringLiteral("qrc:/bundletest.qml")));
        QObject *root = component.create();
        if (!root) {
            qWarning().noquote() << component.errorString();
            delete view;
            return nullptr;
        }
        view->setContent(component.url(), &component, root);
        view->show();
        if (!QTest::qWaitForWindowExposed(view) || !view->rootObject()) {
            delete view;
            return nullptr;
        }
        QTest::qWait(100);
        return view;
    }

    // A form label's mnemonic moves the focus to its field, and to a check box's toggle.
    void formLayoutMnemonics()
    {
        QScopedPointer<QQuickView> view(showDocument(3,
            "Lumo.FormLayout { anchors.fill: parent\n"
            "    QQC2.TextField { objectName: \"name\"; Lumo.FormData.label: \"&Name:\" }\n"
            "    QQC2.CheckBox { objectName: \"updates\"; Lumo.FormData.label: \"&Updates:\" } }"));
        QVERIFY(view);
        auto name = view->rootObject()->findChild<QQuickItem *>(QStringLiteral("name"));
        auto updates = view->rootObject()->findChild<QQuickItem *>(QStringLiteral("updates"));
        QVERIFY(name && updates);
        // Labels stand before their fields, in the fields' order.
        const QList<QQuickItem *> grid = name->parentItem()->childItems();
        QCOMPARE(grid.size(), 4);
        QCOMPARE(grid.at(1), name);
        QCOMPARE(grid.at(3), updates);
        QCOMPARE(grid.at(0)->property("text").toString(), QStringLiteral("Name:"));

        view->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(view.data()));
        QTest::keyClick(view.data(), Qt::Key_N, Qt::AltModifier);
        QTRY_VERIFY(name->hasActiveFocus());
        QVERIFY(!updates->property("checked").toBool());
        QTest::keyClick(view.data(), Qt::Key_U, Qt::AltModifier);
        QTRY_VERIFY(updates->hasActiveFocus());
        QVERIFY(updates->property("checked").toBool());
        QVERIFY2(s_messages.isEmpty(), qPrintable(s_messages.join(QLatin1Char('\n'))));
    }

    // Pages come from components, files or items, and leave again from the end.
    void pageRowNavigation()
    {
        QScopedPointer<QQuickView> view(showDocument(0,
            "Lumo.PageRow { id: row; objectName: \"row\"; anchors.fill: parent\n"
            "    Component { id: page; Lumo.Page {} }\n"
            "    Lumo.Page { id: kept; title: \"Kept\" }\n"
            "    function run() {\n"
            "        const first = row.push(page, { title: \"First\" })\n"
            "        row.push(kept)\n"
            "        const third = row.push(page, { title: \"Third\" })\n"
            "        const ok = row.depth === 3 && row.currentItem === third && row.get(0) === first\n"
            "        row.pop(first)\n"
            "        return ok && row.depth === 1 && row.currentItem === first && row.push(\"no-such-page.qml\") === null\n"
            "    } }"));
        QVERIFY(view);
        QVariant ok;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("PageRow: cannot create page")));
        QVERIFY(QMetaObject::invokeMethod(view->rootObject()->findChild<QObject *>(QStringLiteral("row")), "run",
                                          Q_RETURN_ARG(QVariant, ok)));
        QVERIFY(ok.toBool());
        // The failed push of a missing file is expected to warn.
        s_messages.erase(std::remove_if(s_messages.begin(), s_messages.end(), [](const QString &message) {
                             return message.contains(QLatin1String("no-such-page"));
                         }),
                         s_messages.end());
        QVERIFY2(s_messages.isEmpty(), qPrintable(s_messages.join(QLatin1Char('\n'))));
    }

    void applicationWindow()
    {
        QQmlEngine engine;
        engine.addImportPath(LumoranaTest::importPath());
        QQmlComponent component(&engine);
        component.setData("import QtQuick 2.15\nimport org.zeq.lumorana 2.0 as Lumo\n"
                          "Lumo.ApplicationWindow { initialPage: Component { Lumo.Page { title: \"Start\" } } }\n",
                          QUrl(QStringLiteral("qrc:/bundletest.qml")));
        QScopedPointer<QObject> window(component.create());
        QVERIFY2(window, qPrintable(component.errorString()));
        auto quickWindow = qobject_cast<QQuickWindow *>(window.data());
        QVERIFY(quickWindow);
        quickWindow->show();
        QVERIFY(QTest::qWaitForWindowExposed(quickWindow));
        QTest::qWait(100);
        auto pageStack = window->property("pageStack").value<QObject *>();
        QVERIFY(pageStack);
        QCOMPARE(pageStack->property("depth").toInt(), 1);
        QCOMPARE(pageStack->property("currentItem").value<QObject *>()->property("title").toString(), QStringLiteral("Start"));
        QVERIFY2(s_messages.isEmpty(), qPrintable(s_messages.join(QLatin1Char('\n'))));
    }

    // The bundle's Theme.qml gives every attached theme its colours.
    void themeFile()
    {
        QQmlEngine engine;
        engine.addImportPath(LumoranaTest::importPath());
        QQmlComponent component(&engine);
        component.setData("import QtQuick 2.15\nimport org.zeq.lumorana 2.2 as Lumo\n"
                          "Item { property color highlight: Lumo.Theme.highlightColor\n"
                          "    property color viewBackground: view.Lumo.Theme.backgroundColor\n"
                          "    Item { id: view; Lumo.Theme.colorSet: Lumo.Theme.View; Lumo.Theme.inherit: false } }\n",
                          QUrl(QStringLiteral("qrc:/bundletest.qml")));
        QScopedPointer<QObject> root(component.create());
        QVERIFY2(root, qPrintable(component.errorString()));
        QTRY_COMPARE(root->property("highlight").value<QColor>(), QColor(QStringLiteral("#00897b")));
        QTRY_COMPARE(root->property("viewBackground").value<QColor>(), QColor(QStringLiteral("#ffffff")));
        QVERIFY2(s_messages.isEmpty(), qPrintable(s_messages.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TestBundle)
#include "tst_bundle.moc"

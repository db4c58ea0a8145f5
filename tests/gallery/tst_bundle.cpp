// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#include <documentview.h>
#include <messagecatcher.h>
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

// Builds the QML text that the data-driven tests and showDocument() load. The minor number goes
// into the module import, so 3 gives "import org.zeq.lumorana 2.3 as Lumo", and the body is pasted
// as it is into a 480 by 360 root Item. Its braces must therefore balance, and it may declare
// siblings, ids and properties of the root. The Lumo and QQC2 prefixes used in the bodies and
// checks are set here.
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
    // Qt Test runs this once, before the first test function. Collecting has to begin before any
    // document is loaded, because the tests end by requiring that the list of warnings is empty.
    void initTestCase()
    {
        LumoranaTest::collectComponentWarnings();
    }

    // Qt Test runs this before every test function and again before every data row. The list of
    // warnings is shared by the whole run, so without the reset one component's warning would also
    // fail the rows after it.
    void init()
    {
        LumoranaTest::componentWarnings().clear();
    }

    // Supplies the rows for components(). A row holds the minor version to import, the QML to put
    // into the document, and a JavaScript condition that must come out true. The condition sees
    // the document's ids and the root's properties, so "probe" may be either of them.
    void components_data()
    {
        // The column names and types must match the QFETCH lines in components(), and the values
        // streamed into a row must follow this order: int, QByteArray, QString. A bare string
        // literal would have the wrong type, hence the explicit QByteArray and QStringLiteral.
        QTest::addColumn<int>("minor");
        QTest::addColumn<QByteArray>("body");
        // Evaluated in the document once it has been laid out; "probe" is the component.
        QTest::addColumn<QString>("check");

        // Shared condition for components where having a real size after layout is proof enough
        // that they loaded and drew up their contents.
        const QString sized = QStringLiteral("probe.width > 0 && probe.height > 0");
        // The body sets neither displayHint nor tooltip, so this row pins their defaults: a hint
        // of 0, and a tooltip that falls back to the action's text.
        QTest::newRow("Action") << 0 << QByteArray("Lumo.Action { id: probe; text: \"Go\"; icon.name: \"go-next\" }")
                                << QStringLiteral("probe.visible && probe.displayHint === 0 && probe.tooltip === \"Go\"");
        // No width or height is given, so the implicit size is what counts: the row must ask for
        // at least two grid units of height by itself.
        QTest::newRow("BasicListItem") << 0 << QByteArray("Lumo.BasicListItem { id: probe; label: \"Row\"; subtitle: \"More\"; icon.name: \"favorite\" }")
                                       << QStringLiteral("probe.implicitHeight >= Lumo.Units.gridUnit * 2 && probe.implicitWidth > 0");
        // The plain label with the same text serves as the yardstick: a level 1 heading must have
        // the larger point size. The colour is a fixed value, the same one the Label row expects,
        // so a change of the theme's text colour has to be made in both rows.
        QTest::newRow("Heading") << 0 << QByteArray("Lumo.Heading { id: probe; text: \"Title\"; level: 1 }\nLumo.Label { id: body; text: \"Title\" }")
                                 << QStringLiteral("probe.font.pointSize > body.font.pointSize && Qt.colorEqual(probe.color, \"#263238\")");
        QTest::newRow("Separator") << 0 << QByteArray("Lumo.Separator { id: probe; width: 100 }") << sized;
        // The initial page is given as a Component, so the row itself must create the page and
        // make it current; a depth of 1 alone would not show that it is the right one.
        QTest::newRow("PageRow") << 0 << QByteArray("Lumo.PageRow { id: probe; anchors.fill: parent\n"
                                                    "    initialPage: Component { Lumo.Page { title: \"One\" } } }")
                                 << QStringLiteral("probe.depth === 1 && probe.currentItem !== null && probe.currentItem.title === \"One\"");
        QTest::newRow("Label") << 0 << QByteArray("Lumo.Label { id: probe; text: \"Text\" }")
                               << QStringLiteral("Qt.colorEqual(probe.color, \"#263238\") && probe.implicitWidth > 0");
        QTest::newRow("Page") << 0 << QByteArray("Lumo.Page { id: probe; anchors.fill: parent; title: \"Page\"\n"
                                                 "    actions: [ Lumo.Action { text: \"A\" } ] }")
                              << QStringLiteral("probe.header.visible && probe.header.height > 0 && probe.isCurrentPage");
        // The comparison is strict on purpose of the numbers: the rectangle alone is 2000 high, so
        // the content height must also include something the page adds around it. A height of
        // exactly 2000 fails.
        QTest::newRow("ScrollablePage") << 0 << QByteArray("Lumo.ScrollablePage { id: probe; anchors.fill: parent; title: \"Long\"\n"
                                                           "    Rectangle { Layout.fillWidth: true; implicitHeight: 2000 } }")
                                        << QStringLiteral("probe.flickable.contentHeight > 2000");
        // The width of 400 matters here, since the condition also expects the form to be in its
        // wide mode at that size.
        QTest::newRow("FormLayout") << 3 << QByteArray("Lumo.FormLayout { id: probe; width: 400\n"
                                                       "    QQC2.TextField { Lumo.FormData.label: \"&Name:\" } }")
                                    << QStringLiteral("probe.implicitWidth > 0 && probe.implicitHeight > 0 && probe.wideMode");
        QTest::newRow("AbstractCard") << 4 << QByteArray("Lumo.AbstractCard { id: probe; Lumo.Label { text: \"Body\" } }") << sized;
        // Title and action are both set because the condition wants banner and footer visible.
        // Comparing the height with the footer's implicit height shows that the card is taller
        // than its footer alone.
        QTest::newRow("Card") << 4 << QByteArray("Lumo.Card { id: probe; width: 300; banner.title: \"Card\"\n"
                                                 "    actions: [ Lumo.Action { text: \"Open\" } ]\n"
                                                 "    Lumo.Label { text: \"Body\" } }")
                              << QStringLiteral("probe.banner.visible && probe.footer.visible && probe.height > probe.footer.implicitHeight");
        // The names with two underscores are the component's internals, so renaming them there
        // breaks this row. The expected colour is read through probe.Lumo.Theme, the theme
        // attached to the message itself rather than to the root item.
        QTest::newRow("InlineMessage") << 4 << QByteArray("Lumo.InlineMessage { id: probe; width: 300; type: Lumo.MessageType.Error; text: \"Failed\"; showCloseButton: true }")
                                       << QStringLiteral("probe.__icon === \"dialog-error\" && Qt.colorEqual(probe.__tone, probe.Lumo.Theme.negativeTextColor) && probe.height > 0");
        // Two actions go in and exactly one may end up hidden, while the visible width must stay
        // above zero. An action bar that hides both actions, or neither, fails the condition.
        QTest::newRow("ActionToolBar") << 5 << QByteArray("Lumo.ActionToolBar { id: probe; width: 400\n"
                                                          "    actions: [ Lumo.Action { text: \"One\" }, Lumo.Action { text: \"Two\"; displayHint: 4 } ] }")
                                       << QStringLiteral("probe.hiddenActions.length === 1 && probe.visibleWidth > 0 && probe.implicitHeight > 0");
        QTest::newRow("SearchField") << 8 << QByteArray("Lumo.SearchField { id: probe; text: \"query\" }") << sized;
        QTest::newRow("PasswordField") << 8 << QByteArray("Lumo.PasswordField { id: probe; text: \"secret\" }")
                                       << QStringLiteral("probe.echoMode === TextInput.Password && probe.width > 0");
        QTest::newRow("ListSectionHeader") << 10 << QByteArray("Lumo.ListSectionHeader { id: probe; label: \"Section\" }")
                                           << QStringLiteral("probe.text === \"Section\" && probe.implicitHeight > 0");
        // The picture comes from a qrc: address, so reaching Image.Ready depends on that resource
        // being built in and not on the network.
        QTest::newRow("ShadowedImage") << 12 << QByteArray("Lumo.ShadowedImage { id: probe; width: 50; height: 50; radius: 10; source: \"qrc:/icons/talvor-internal/scalable/user.svg\" }")
                                       << QStringLiteral("probe.status === Image.Ready && probe.radius === 10");
        QTest::newRow("PlaceholderMessage") << 12 << QByteArray("Lumo.PlaceholderMessage { id: probe; text: \"Empty\"; iconName: \"mail-message\" }")
                                            << sized;
        // The body gives a name and no picture, which is the case where the initials are to be
        // shown.
        QTest::newRow("Avatar") << 13 << QByteArray("Lumo.Avatar { id: probe; name: \"Ada Lovelace\" }")
                                << QStringLiteral("probe.__showInitials && probe.width > 0");
        QTest::newRow("Chip") << 19 << QByteArray("Lumo.Chip { id: probe; text: \"Tag\" }") << sized;
        // Overlays, dialogs and small controls; popups are opened once the document is in its
        // window, so that showing them counts too.
        QTest::newRow("OverlaySheet") << 0 << QByteArray("Lumo.OverlaySheet { id: probe; title: \"Sheet\"; Lumo.Label { text: \"Body\" }\n"
                                                         "    }\nTimer { running: true; interval: 0; onTriggered: probe.open() }")
                                      << QStringLiteral("probe.opened && probe.width > 0 && probe.height > 0");
        // The limit of 480 is the width of the root item made by document(): the dialog must not
        // grow wider than that. The button is looked up by its role, which also shows that
        // standardButtons was passed on.
        QTest::newRow("Dialog") << 19 << QByteArray("Lumo.Dialog { id: probe; title: \"Dialog\"; subtitle: \"More\"; standardButtons: QQC2.Dialog.Ok\n"
                                                    "    Lumo.Label { text: \"Body\" }\n    }\nTimer { running: true; interval: 0; onTriggered: probe.open() }")
                                << QStringLiteral("probe.opened && probe.standardButton(QQC2.Dialog.Ok) !== null && probe.width <= 480");
        // The brace at the start of the last string piece closes the dialog, which makes the Timer
        // its sibling in the root item. With an interval of 0 it fires once the event loop runs,
        // after the document has been created.
        QTest::newRow("MenuDialog") << 19 << QByteArray("Lumo.MenuDialog { id: probe; title: \"Menu\"\n"
                                                        "    actions: [ Lumo.Action { text: \"One\"; icon.name: \"edit-copy\" } ]\n"
                                                        "    }\nTimer { running: true; interval: 0; onTriggered: probe.open() }")
                                    << QStringLiteral("probe.opened && probe.height > 0");
        // No standard buttons are set in the body, so finding a Cancel button shows that the
        // component brings one by default.
        QTest::newRow("PromptDialog") << 19 << QByteArray("Lumo.PromptDialog { id: probe; title: \"Ask\"; text: \"Sure?\"; showTextField: true\n"
                                                          "    }\nTimer { running: true; interval: 0; onTriggered: probe.open() }")
                                      << QStringLiteral("probe.opened && probe.textField.visible && probe.standardButton(QQC2.Dialog.Cancel) !== null");
        // A value of 0.5 gives a position of 0.5 only while the bar keeps its default range of 0
        // to 1, so the condition also guards that range.
        QTest::newRow("LoadingPlaceholder") << 19 << QByteArray("Lumo.LoadingPlaceholder { id: probe; anchors.centerIn: parent; determinate: true; progressBar.value: 0.5 }")
                                            << QStringLiteral("probe.progressBar.visible && probe.progressBar.position === 0.5 && probe.width > 0");
        QTest::newRow("AbstractChip") << 19 << QByteArray("Lumo.AbstractChip { id: probe; text: \"Tag\" }") << sized;
        QTest::newRow("LinkButton") << 6 << QByteArray("Lumo.LinkButton { id: probe; text: \"Link\" }")
                                    << QStringLiteral("Qt.colorEqual(probe.color, probe.Lumo.Theme.linkColor) && probe.width > 0");
        // No text is set: the button has to show its address as its text.
        QTest::newRow("UrlButton") << 6 << QByteArray("Lumo.UrlButton { id: probe; url: \"https://example.org\" }")
                                   << QStringLiteral("probe.text === \"https://example.org\" && probe.width > 0");
        // The single action on the right needs room inside the field, so the right padding must
        // exceed the left one. Equal paddings would mean that typed text can run under the action.
        QTest::newRow("ActionTextField") << 7 << QByteArray("Lumo.ActionTextField { id: probe; focusSequence: \"Ctrl+K\"\n"
                                                            "    rightActions: [ Lumo.Action { icon.name: \"edit-copy\" } ] }")
                                         << QStringLiteral("probe.rightPadding > probe.leftPadding && probe.width > 0");
        QTest::newRow("SelectableLabel") << 20 << QByteArray("Lumo.SelectableLabel { id: probe; text: \"Select me\" }")
                                         << QStringLiteral("probe.readOnly && probe.width > 0 && probe.height > 0");
        // Lists, cards and layouts.
        QTest::newRow("AbstractListItem") << 0 << QByteArray("Lumo.AbstractListItem { id: probe; width: 300; text: \"Row\" }")
                                          << QStringLiteral("probe.height >= Lumo.Units.gridUnit * 2 && probe.separatorVisible && probe.background !== null");
        QTest::newRow("SwipeListItem") << 0 << QByteArray("Lumo.SwipeListItem { id: probe; width: 300; text: \"Row\"\n"
                                                           "    actions: [ Lumo.Action { icon.name: \"edit-delete\"; text: \"Delete\" } ] }")
                                       << QStringLiteral("probe.height > 0 && probe.swipe.position === 0 && probe.actions.length === 1");
        // The view creates its header from a component, so an id inside it could not be reached
        // from the root. The root property "probe" is bound to view.headerItem instead. The list
        // is at its top, where progress is 0 and the bar has its maximum height of 100.
        QTest::newRow("AbstractItemViewHeader") << 1 << QByteArray("ListView { id: view; anchors.fill: parent; model: 10\n"
                                                                    "    header: Lumo.AbstractItemViewHeader { maximumHeight: 100; minimumHeight: 40 }\n"
                                                                    "    delegate: Item { width: 10; height: 30 } }\n"
                                                                    "property Item probe: view.headerItem")
                                                << QStringLiteral("probe.view === view && probe.bar.height === 100 && probe.progress === 0");
        QTest::newRow("ItemViewHeader") << 1 << QByteArray("ListView { id: view; anchors.fill: parent; model: 10\n"
                                                            "    header: Lumo.ItemViewHeader { title: \"Title\" }\n"
                                                            "    delegate: Item { width: 10; height: 30 } }\n"
                                                            "property Item probe: view.headerItem")
                                        << QStringLiteral("probe.titleItem.text === \"Title\" && probe.bar.height === probe.maximumHeight");
        // The delegate takes its width from the view's cardWidth through the attached
        // ListView.view, so the row also covers the way a card is sized by its list.
        QTest::newRow("CardsListView") << 4 << QByteArray("Lumo.CardsListView { id: probe; anchors.fill: parent; model: 3\n"
                                                           "    delegate: Lumo.Card { width: ListView.view.cardWidth; banner.title: \"Card\" } }")
                                       << QStringLiteral("probe.count === 3 && probe.cardWidth > 0 && probe.spacing > 0");
        QTest::newRow("CardsGridView") << 4 << QByteArray("Lumo.CardsGridView { id: probe; anchors.fill: parent; model: 3\n"
                                                           "    delegate: Lumo.Card { width: GridView.view.cardWidth; banner.title: \"Card\" } }")
                                       << QStringLiteral("probe.count === 3 && probe.columns >= 1 && probe.cellWidth > 0");
        // The width is given in grid units, so it follows the font size in use. At 27 units the
        // two cards must still share a single column, and the first card's header is then expected
        // to lie horizontally.
        QTest::newRow("CardsLayout") << 4 << QByteArray("Lumo.CardsLayout { id: probe; width: Lumo.Units.gridUnit * 27\n"
                                                         "    Lumo.Card { banner.title: \"One\" } Lumo.Card { banner.title: \"Two\" } }")
                                     << QStringLiteral("probe.columns === 1 && probe.children[0].headerOrientation === Qt.Horizontal");
        QTest::newRow("ListItemDragHandle") << 5 << QByteArray("Lumo.ListItemDragHandle { id: probe }")
                                            << QStringLiteral("probe.width > 0 && !probe.dragging && probe.listView === null");
        QTest::newRow("SwipeListItem2") << 11 << QByteArray("Lumo.SwipeListItem2 { id: probe; width: 300; text: \"Row\"\n"
                                                             "    actions: [ Lumo.Action { icon.name: \"edit-delete\"; text: \"Delete\" } ] }")
                                        << QStringLiteral("probe.height > 0 && probe.swipe.position === 0 && probe.actions.length === 1");
        QTest::newRow("FlexColumn") << 14 << QByteArray("Lumo.FlexColumn { id: probe; width: 460; Lumo.Label { text: \"Text\" } }")
                                    << QStringLiteral("probe.implicitHeight > 0 && probe.maximumWidth > 0");
        QTest::newRow("CheckableListItem") << 14 << QByteArray("Lumo.CheckableListItem { id: probe; width: 300; label: \"Check\" }")
                                           << QStringLiteral("probe.checkable && !probe.checked && probe.leading !== null");
        QTest::newRow("Hero") << 15 << QByteArray("Lumo.Hero { id: probe; width: 50; height: 50; source: \"qrc:/icons/talvor-internal/scalable/user.svg\" }")
                              << QStringLiteral("probe.__key.length > 0 && !probe.animating");
        // Navigation and ready-made pages.
        QTest::newRow("PagePoolAction") << 11 << QByteArray("Lumo.PagePool { id: pool }\n"
                                                            "Lumo.PageRow { id: row; anchors.fill: parent; initialPage: Lumo.Page { title: \"Base\" } }\n"
                                                            "Lumo.PagePoolAction { id: probe; pagePool: pool; pageStack: row; page: \"qrc:/bundletest.qml\" }")
                                        << QStringLiteral("probe.checkable && !probe.checked && probe.pagePool === pool");
        // The tab bar is reached through an internal property. Asking its second tab for "Two"
        // shows that tabs are made from the pages' titles and in the pages' order, which the count
        // alone would not.
        QTest::newRow("SwipeNavigator") << 13 << QByteArray("Lumo.SwipeNavigator { id: probe; anchors.fill: parent\n"
                                                            "    Lumo.Page { title: \"One\" }\n    Lumo.Page { title: \"Two\" } }")
                                        << QStringLiteral("probe.count === 2 && probe.currentIndex === 0 && probe.__tabBar.count === 2 && probe.__tabBar.itemAt(1).text === \"Two\"");
        // The initial index of 1 differs from the usual 0, so finding 1 in both the bar and the
        // content shows that it was applied to each of them. The positions state that the bar is
        // on top and the content begins right below it.
        QTest::newRow("TabViewLayout") << 17 << QByteArray("Lumo.TabViewLayout { id: probe; anchors.fill: parent; initialIndex: 1\n"
                                                           "    bar: QQC2.TabBar { QQC2.TabButton { text: \"A\" } QQC2.TabButton { text: \"B\" } }\n"
                                                           "    contentItem: QQC2.SwipeView { Item {} Item {} } }")
                                       << QStringLiteral("probe.bar.y === 0 && probe.contentItem.y === probe.bar.height && probe.contentItem.currentIndex === 1 && probe.bar.currentIndex === 1");
        // The progress is not set and must read as below zero, so a tab without progress can be
        // told from one at 0. The plain rectangle has no size of its own and must be stretched to
        // fill the tab.
        QTest::newRow("PageTab") << 17 << QByteArray("Lumo.PageTab { id: probe; anchors.fill: parent; title: \"Tab\"; icon.name: \"favorite\"; Rectangle { id: child } }")
                                 << QStringLiteral("probe.icon.name === \"favorite\" && probe.progress < 0 && child.width === probe.width && child.height === probe.height");
        // This condition changes what it tests, so the order of its parts matters. The depth is 1
        // at first, openCategory(0) then pushes the settings page and returns it, and only after
        // that is the depth 2. Wide mode must be off, as the item is just 480 wide.
        QTest::newRow("CategorizedSettings") << 18 << QByteArray("Lumo.CategorizedSettings { id: probe; anchors.fill: parent\n"
                                                                 "    actions: [ Lumo.SettingAction { text: \"General\"; pageComponent: Component { Lumo.GenericSettingsPage { title: \"General\" } } } ] }")
                                             << QStringLiteral("probe.__pageRow.depth === 1 && !probe.wideMode && probe.openCategory(0).title === \"General\" && probe.__pageRow.depth === 2");
        QTest::newRow("GenericSettingsPage") << 18 << QByteArray("Lumo.GenericSettingsPage { id: probe; anchors.fill: parent; title: \"General\"; description: \"About\" }")
                                             << QStringLiteral("probe.title === \"General\" && probe.flickable.contentHeight > 0");
        // Qt.resolvedUrl works from the address the document was loaded under, so "General.qml"
        // next to qrc:/bundletest.qml becomes qrc:/General.qml. The file need not exist, because
        // the condition compares the address and opens nothing.
        QTest::newRow("SettingAction") << 18 << QByteArray("Lumo.SettingAction { id: probe; text: \"General\"; page: Qt.resolvedUrl(\"General.qml\") }")
                                       << QStringLiteral("probe.page.toString() === \"qrc:/General.qml\" && probe.pageComponent === null");
        // The parentheses round the braces make them an object literal; without them the binding
        // would be read as a block of statements. An indexOf of 0 requires the version text to
        // begin with "App 1.0".
        QTest::newRow("AboutPage") << 6 << QByteArray("Lumo.AboutPage { id: probe; anchors.fill: parent; aboutData: ({ displayName: \"App\", version: \"1.0\" }) }")
                                   << QStringLiteral("probe.title === \"About App\" && probe.versionText.indexOf(\"App 1.0\") === 0");
        // Greater than 0 rules out two cases: -1, when the Qt version is missing, and 0, when it
        // stands first with nothing before it.
        QTest::newRow("AboutItem") << 19 << QByteArray("Lumo.AboutItem { id: probe; width: 400; aboutData: ({ displayName: \"App\" }) }")
                                   << QStringLiteral("probe.implicitHeight > 0 && probe.versionText.indexOf(\"Qt: \") > 0");
        // Two buttons share a bar 400 wide, so each gets 400 / 2 = 200. The first is expected to
        // be checked without anyone having chosen it.
        QTest::newRow("NavigationTabBar") << 19 << QByteArray("Lumo.NavigationTabBar { id: probe; width: 400\n"
                                                              "    actions: [ Lumo.Action { text: \"A\" }, Lumo.Action { text: \"B\" } ] }")
                                          << QStringLiteral("probe.count === 2 && probe.currentIndex === 0 && probe.itemAt(0).checked && probe.itemAt(1).width === 200");
        QTest::newRow("NavigationTabButton") << 19 << QByteArray("Lumo.NavigationTabButton { id: probe; text: \"Mail\"; icon.name: \"mail-message\"; badgeText: \"2\" }")
                                             << QStringLiteral("probe.checkable && probe.display === QQC2.AbstractButton.TextUnderIcon && probe.width > 0");
        // Application shell.
        QTest::newRow("AbstractApplicationWindow") << 0 << QByteArray("Lumo.AbstractApplicationWindow { id: probe; width: 400; height: 300 }")
                                                   << QStringLiteral("probe.pageStack === null && !probe.wideScreen && probe.controlsVisible");
        // The window sits inside the root item but has a size of its own, so its 900 is not bound
        // by the document's 480. This is the wide counterpart of the AbstractApplicationWindow
        // row, where a width of 400 must not count as wide.
        QTest::newRow("ApplicationWindow") << 0 << QByteArray("Lumo.ApplicationWindow { id: probe; width: 900; height: 300\n"
                                                              "    initialPage: Component { Lumo.Page { title: \"Start\" } } }")
                                           << QStringLiteral("probe.wideScreen && probe.pageStack.depth === 1");
        // The header's height of 20 must push the content down to y = 20, and the header, given no
        // width, must be stretched to that of the item.
        QTest::newRow("AbstractApplicationItem") << 1 << QByteArray("Lumo.AbstractApplicationItem { id: probe; anchors.fill: parent\n"
                                                                    "    header: Rectangle { height: 20 } }")
                                                 << QStringLiteral("probe.contentItem.y === 20 && probe.header.width === probe.width");
        QTest::newRow("ApplicationItem") << 1 << QByteArray("Lumo.ApplicationItem { id: probe; anchors.fill: parent\n"
                                                            "    initialPage: Component { Lumo.Page { title: \"Inside\" } } }")
                                         << QStringLiteral("probe.pageStack.currentItem.title === \"Inside\" && probe.pageStack.width === probe.width");
        // The route is asked for as a list of one name, and the depth of 1 shows that the initial
        // route was turned into a page.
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
        // The inner action is declared inside the outer one without a property name, so this also
        // checks that nested actions land in "children", from which submenus are built.
        QTest::newRow("GlobalDrawer") << 0 << QByteArray("Lumo.GlobalDrawer { id: probe; title: \"App\"\n"
                                                         "    actions: [ Lumo.Action { text: \"One\"; Lumo.Action { text: \"Child\" } } ] }")
                                      << QStringLiteral("probe.modal && !probe.drawerOpen && probe.currentSubMenu === null && probe.actions[0].children.length === 1");
        QTest::newRow("ContextDrawer") << 0 << QByteArray("Lumo.ContextDrawer { id: probe }")
                                       << QStringLiteral("!probe.enabled && probe.edge === Qt.RightEdge && probe.title === \"Actions\"");
        // Together with the OverlayDrawer row this fixes the difference between the two: both are
        // open and visible, but this one must not be modal and must report a width by which it
        // pushes the content.
        QTest::newRow("SplitDrawer") << 0 << QByteArray("Lumo.SplitDrawer { id: probe; drawerOpen: true }")
                                     << QStringLiteral("probe.visible && !probe.modal && probe.pushedWidth > 0");
        // The icons the components name come with the module, whichever icon set-up is in use.
        QTest::newRow("icons") << 0 << QByteArray("Lumo.Icon { id: probe; source: \"edit-find\" }\n"
                                                  "Lumo.Icon { id: other; source: \"overflow-menu\" }")
                               << QStringLiteral("probe.status === Lumo.Icon.Ready && other.status === Lumo.Icon.Ready");
    }

    // Runs once for each row of components_data(): shows the document, waits until layout and
    // popups have settled, evaluates the row's condition, and last of all requires that no warning
    // was collected. The check comes before the warnings, so a row failing both reports its
    // condition.
    void components()
    {
        QFETCH(int, minor);
        QFETCH(QByteArray, body);
        QFETCH(QString, check);

        // The view lives on the stack, so its window and document go away at the end of the row,
        // including when a QVERIFY returns early. The expression further down is declared later
        // and is therefore destroyed first, while its context still exists.
        QQuickView view;
        QString error;
        // The address is a name only, as the text is handed over directly, but relative addresses
        // in the body are resolved against it.
        QObject *root = LumoranaTest::showDocument(view, document(minor, body), QUrl(QStringLiteral("qrc:/bundletest.qml")), &error);
        QVERIFY2(root, qPrintable(error));
        // Layout, polish and a few frames.
        QTest::qWait(200);

        // Popups open with a transition, which a busy machine may not finish in those frames.
        const auto settled = [&root]() {
            // The objects are looked up afresh on each call, since popups and their contents may
            // appear while waiting. A popup blocks only while it is visible but not yet opened,
            // which is the state during its opening transition. Hidden popups pass, and a document
            // without popups passes at once.
            const QList<QObject *> objects = root->findChildren<QObject *>();
            return std::all_of(objects.cbegin(), objects.cend(), [](QObject *object) {
                return !object->inherits("QQuickPopup") || !object->property("visible").toBool() || object->property("opened").toBool();
            });
        };
        // Polls until the popups are done or the macro's time limit is reached, so quick machines
        // lose no time and slow ones do not fail by chance.
        QTRY_VERIFY(settled());

        // The root's context makes the document's ids visible, and the root as scope object makes
        // its properties visible. That is why a row can name its component with an id or with
        // "property Item probe".
        QQmlExpression expression(qmlContext(root), root, check);
        const QVariant result = expression.evaluate();
        // Tested before the result, because a condition that throws yields an invalid value, which
        // converts to false. The message would then show just the condition and not the actual
        // error.
        QVERIFY2(!expression.hasError(), qPrintable(expression.error().toString()));
        QVERIFY2(result.toBool(), qPrintable(check));
        // Comes last so that warnings caused by evaluating the condition count as well.
        QVERIFY2(LumoranaTest::componentWarnings().isEmpty(), qPrintable(LumoranaTest::componentWarnings().join(QLatin1Char('\n'))));
    }

    // A component does not exist before the version that introduced it.
    void notBeforeItsVersion_data()
    {
        // The minor number is the version that introduced the component, and it must be at least
        // 1, as the test imports the version before it. Components present since 2.0 therefore
        // have no row. The numbers repeat those in components_data(), so a change belongs in both
        // places.
        QTest::addColumn<int>("minor");
        // The bare type name, without the "Lumo." prefix: the test adds the prefix for the
        // document and looks for the bare name in the error text.
        QTest::addColumn<QByteArray>("name");
        QTest::newRow("FormLayout") << 3 << QByteArray("FormLayout");
        QTest::newRow("Card") << 4 << QByteArray("Card");
        QTest::newRow("ActionToolBar") << 5 << QByteArray("ActionToolBar");
        QTest::newRow("SearchField") << 8 << QByteArray("SearchField");
        QTest::newRow("ListSectionHeader") << 10 << QByteArray("ListSectionHeader");
        QTest::newRow("PlaceholderMessage") << 12 << QByteArray("PlaceholderMessage");
        QTest::newRow("Avatar") << 13 << QByteArray("Avatar");
        QTest::newRow("Chip") << 19 << QByteArray("Chip");
        QTest::newRow("Dialog") << 19 << QByteArray("Dialog");
        QTest::newRow("MenuDialog") << 19 << QByteArray("MenuDialog");
        QTest::newRow("PromptDialog") << 19 << QByteArray("PromptDialog");
        QTest::newRow("LoadingPlaceholder") << 19 << QByteArray("LoadingPlaceholder");
        QTest::newRow("AbstractChip") << 19 << QByteArray("AbstractChip");
        QTest::newRow("LinkButton") << 6 << QByteArray("LinkButton");
        QTest::newRow("UrlButton") << 6 << QByteArray("UrlButton");
        QTest::newRow("ActionTextField") << 7 << QByteArray("ActionTextField");
        QTest::newRow("PasswordField") << 8 << QByteArray("PasswordField");
        QTest::newRow("SelectableLabel") << 20 << QByteArray("SelectableLabel");
        // Lists, cards and layouts.
        QTest::newRow("AbstractItemViewHeader") << 1 << QByteArray("AbstractItemViewHeader");
        QTest::newRow("ItemViewHeader") << 1 << QByteArray("ItemViewHeader");
        QTest::newRow("CardsListView") << 4 << QByteArray("CardsListView");
        QTest::newRow("CardsGridView") << 4 << QByteArray("CardsGridView");
        QTest::newRow("CardsLayout") << 4 << QByteArray("CardsLayout");
        QTest::newRow("ListItemDragHandle") << 5 << QByteArray("ListItemDragHandle");
        QTest::newRow("SwipeListItem2") << 11 << QByteArray("SwipeListItem2");
        QTest::newRow("FlexColumn") << 14 << QByteArray("FlexColumn");
        QTest::newRow("CheckableListItem") << 14 << QByteArray("CheckableListItem");
        QTest::newRow("Hero") << 15 << QByteArray("Hero");
        // Navigation and ready-made pages.
        QTest::newRow("AboutPage") << 6 << QByteArray("AboutPage");
        QTest::newRow("PagePoolAction") << 11 << QByteArray("PagePoolAction");
        QTest::newRow("SwipeNavigator") << 13 << QByteArray("SwipeNavigator");
        QTest::newRow("TabViewLayout") << 17 << QByteArray("TabViewLayout");
        QTest::newRow("PageTab") << 17 << QByteArray("PageTab");
        QTest::newRow("CategorizedSettings") << 18 << QByteArray("CategorizedSettings");
        QTest::newRow("GenericSettingsPage") << 18 << QByteArray("GenericSettingsPage");
        QTest::newRow("SettingAction") << 18 << QByteArray("SettingAction");
        QTest::newRow("AboutItem") << 19 << QByteArray("AboutItem");
        QTest::newRow("NavigationTabBar") << 19 << QByteArray("NavigationTabBar");
        QTest::newRow("NavigationTabButton") << 19 << QByteArray("NavigationTabButton");
        // Application shell.
        QTest::newRow("AbstractApplicationItem") << 1 << QByteArray("AbstractApplicationItem");
        // With a minor number of 1 the document imports 2.0, the lowest version that can be asked
        // for here.
        QTest::newRow("ApplicationItem") << 1 << QByteArray("ApplicationItem");
        QTest::newRow("RouterWindow") << 12 << QByteArray("RouterWindow");
    }

    // Compiles an empty instance of the component against the version before its own and expects
    // that to fail. Nothing is created or shown, so an engine and a component are enough.
    void notBeforeItsVersion()
    {
        QFETCH(int, minor);
        QFETCH(QByteArray, name);
        // A fresh engine for each row. It is declared before the component that uses it and so
        // outlives it.
        QQmlEngine engine;
        engine.addImportPath(LumoranaTest::importPath());
        QQmlComponent component(&engine);
        // For Hero, introduced at 15, this gives a document that imports 2.14 and contains
        // "Lumo.Hero {}".
        component.setData(document(minor - 1, "Lumo." + name + " {}"), QUrl(QStringLiteral("qrc:/bundletest.qml")));
        QVERIFY(component.isError());
        // An error alone proves little, since a wrong import path would cause one too. The message
        // has to name the component, which ties the failure to the missing type.
        QVERIFY2(component.errorString().contains(QString::fromLatin1(name)), qPrintable(component.errorString()));
    }

    // A helper, not a test: Qt Test skips slots that take arguments. It returns a shown view that
    // the caller must delete, or null after logging the error. QVERIFY cannot be used here because
    // it returns without a value, so the callers verify the pointer themselves.
    QQuickView *showDocument(int minor, const QByteArray &body)
    {
        auto view = new QQuickView;
        QString error;
        // The namespace has to be written out, as this member hides the free function of the same
        // name inside the class.
        if (!LumoranaTest::showDocument(*view, document(minor, body), QUrl(QStringLiteral("qrc:/bundletest.qml")), &error)
            || !view->rootObject()) {
            // Without noquote() the text would be put in quotes and its line breaks escaped, which
            // makes QML errors of several lines hard to read.
            qWarning().noquote() << error;
            delete view;
            return nullptr;
        }
        // Runs the event loop for a moment so that layout and polish are done before the caller
        // looks at positions or sends keys.
        QTest::qWait(100);
        return view;
    }

    // A form label's mnemonic moves the focus to its field, and to a check box's toggle.
    void formLayoutMnemonics()
    {
        // The object names are there for findChild(), because QML ids cannot be looked up from
        // C++. The ampersands mark N and U as the mnemonics pressed below.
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
        // Two fields give four children: label, field, label, check box. Any further helper item
        // placed in the same parent would change this count and the positions checked next.
        QCOMPARE(grid.size(), 4);
        QCOMPARE(grid.at(1), name);
        QCOMPARE(grid.at(3), updates);
        // The ampersand marks the mnemonic and must not reach the shown text, so "&Name:" becomes
        // "Name:".
        QCOMPARE(grid.at(0)->property("text").toString(), QStringLiteral("Name:"));

        // An item has active focus only in an active window, so without this step the focus checks
        // below could not succeed.
        view->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(view.data()));
        QTest::keyClick(view.data(), Qt::Key_N, Qt::AltModifier);
        QTRY_VERIFY(name->hasActiveFocus());
        // Focusing the first field must leave the check box alone. It also sets the starting point
        // for the next key, which has to turn it from unchecked to checked.
        QVERIFY(!updates->property("checked").toBool());
        QTest::keyClick(view.data(), Qt::Key_U, Qt::AltModifier);
        QTRY_VERIFY(updates->hasActiveFocus());
        // Read without waiting: once the focus has arrived, the same key press must already have
        // toggled the box.
        QVERIFY(updates->property("checked").toBool());
        QVERIFY2(LumoranaTest::componentWarnings().isEmpty(), qPrintable(LumoranaTest::componentWarnings().join(QLatin1Char('\n'))));
    }

    // Pages come from components, files or items, and leave again from the end.
    void pageRowNavigation()
    {
        // The steps run in a QML function because it can reach the ids "page" and "kept". It
        // pushes a component, a ready item and a component again for a depth of 3, then pop(first)
        // removes everything above the first page and leaves 1. The missing file comes last and
        // must return null without changing that result.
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
        // Has to be set up before the call that logs the message. Qt Test also fails the function
        // if the announced message never comes, so this line checks that the warning is given.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("PageRow: cannot create page")));
        // Functions written in QML without types return a QVariant, so the return argument must be
        // declared as one. The call itself is verified too, which catches a misspelt name.
        QVERIFY(QMetaObject::invokeMethod(view->rootObject()->findChild<QObject *>(QStringLiteral("row")), "run",
                                          Q_RETURN_ARG(QVariant, ok)));
        QVERIFY(ok.toBool());
        // The failed push of a missing file is expected to warn.
        LumoranaTest::componentWarnings().erase(std::remove_if(LumoranaTest::componentWarnings().begin(), LumoranaTest::componentWarnings().end(), [](const QString &message) {
                             // Drops just the messages that mention the missing file, so an
                             // unrelated warning from the same run still fails the check that
                             // follows.
                             return message.contains(QLatin1String("no-such-page"));
                         }),
                         LumoranaTest::componentWarnings().end());
        QVERIFY2(LumoranaTest::componentWarnings().isEmpty(), qPrintable(LumoranaTest::componentWarnings().join(QLatin1Char('\n'))));
    }

    // Here the window is the root of the document instead of a child of document()'s item. A
    // QQuickView expects an item as its root, so the object is created straight from a component.
    void applicationWindow()
    {
        QQmlEngine engine;
        engine.addImportPath(LumoranaTest::importPath());
        QQmlComponent component(&engine);
        component.setData("import QtQuick 2.15\nimport org.zeq.lumorana 2.0 as Lumo\n"
                          "Lumo.ApplicationWindow { initialPage: Component { Lumo.Page { title: \"Start\" } } }\n",
                          QUrl(QStringLiteral("qrc:/bundletest.qml")));
        // Nothing else owns the created window, hence the scoped pointer. Being declared last of
        // the three, it is destroyed before the component and the engine.
        QScopedPointer<QObject> window(component.create());
        QVERIFY2(window, qPrintable(component.errorString()));
        // Confirms that the root really is a window, and gives access to show() and to the wait
        // for its exposure.
        auto quickWindow = qobject_cast<QQuickWindow *>(window.data());
        QVERIFY(quickWindow);
        quickWindow->show();
        QVERIFY(QTest::qWaitForWindowExposed(quickWindow));
        QTest::qWait(100);
        // The types are written in QML and have no C++ header, so their properties are read by
        // name. A missing or null page stack comes out as a null pointer and is caught by the next
        // line.
        auto pageStack = window->property("pageStack").value<QObject *>();
        QVERIFY(pageStack);
        // Placed before the title check on purpose of order: if no page was made, the function
        // stops here and does not follow an empty currentItem.
        QCOMPARE(pageStack->property("depth").toInt(), 1);
        QCOMPARE(pageStack->property("currentItem").value<QObject *>()->property("title").toString(), QStringLiteral("Start"));
        QVERIFY2(LumoranaTest::componentWarnings().isEmpty(), qPrintable(LumoranaTest::componentWarnings().join(QLatin1Char('\n'))));
    }

    // The bundle's Theme.qml gives every attached theme its colours.
    void themeFile()
    {
        // Compares two attached themes in one document: the root's, with the default colour set,
        // and that of a child which picks the View set. Both colours are copied into root
        // properties, so C++ can read them by name.
        QQmlEngine engine;
        engine.addImportPath(LumoranaTest::importPath());
        QQmlComponent component(&engine);
        // The child turns inheriting off so that its own colour set applies to it and is not
        // replaced by the one from its parent.
        component.setData("import QtQuick 2.15\nimport org.zeq.lumorana 2.2 as Lumo\n"
                          "Item { property color highlight: Lumo.Theme.highlightColor\n"
                          "    property color viewBackground: view.Lumo.Theme.backgroundColor\n"
                          "    Item { id: view; Lumo.Theme.colorSet: Lumo.Theme.View; Lumo.Theme.inherit: false } }\n",
                          QUrl(QStringLiteral("qrc:/bundletest.qml")));
        QScopedPointer<QObject> root(component.create());
        QVERIFY2(root, qPrintable(component.errorString()));
        // The light scheme's teal, dark enough for white text on it.
        QTRY_COMPARE(root->property("highlight").value<QColor>(), QColor(QStringLiteral("#00796b")));
        // Polled like the highlight colour, since the bindings may take on the theme's values some
        // time after the objects are created.
        QTRY_COMPARE(root->property("viewBackground").value<QColor>(), QColor(QStringLiteral("#ffffff")));
        QVERIFY2(LumoranaTest::componentWarnings().isEmpty(), qPrintable(LumoranaTest::componentWarnings().join(QLatin1Char('\n'))));
    }
};

// Supplies main(): it creates the application object that windows and QML items need, then runs
// the private slots. As the class is declared in a .cpp file, its moc output has to be included
// after it.
QTEST_MAIN(TestBundle)
#include "tst_bundle.moc"

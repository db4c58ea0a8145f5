// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Window 2.15
import QtQuick.Controls 2.15 as QQC2
import org.zeq.lumorana 2.20 as Lumo
import "../private" as Private

/*!
    \qmltype CategorizedSettings
    \ingroup lumorana-settings
    \inqmlmodule org.zeq.lumorana
    \since 2.18
    \brief A settings window's content: categories to pick from and the chosen category's page.

    Give it SettingAction \l actions, one per category. On a wide window the categories stand
    in a sidebar and the first one's page beside it; choosing another replaces the page. On a
    narrow one only the list is shown, and choosing a category pushes its page over it, with a
    button back to the list. Put it in a window of its own or in a page.

    It has one header at most: the title bars of its own pages in a window of its own (the
    list's and, beside it on a wide window, the category's), and on a narrow window, once a
    category is open, the bar with the way back, named after the category, in their place.
    Inside a page, whose header already names it, the list and the category pages draw no
    title bar. It never adds a header of a page row with menu or navigation buttons.

    \snippet CategorizedSettings.qml 0

    \shots CategorizedSettings

    \sa GenericSettingsPage, SettingAction, AboutPage, AboutItem, {Settings and about pages}
*/
Item {
    id: root

    /*!
        \qmlproperty list<SettingAction> CategorizedSettings::actions
        The categories, SettingAction objects, in order.
    */
    property list<QtObject> actions

    /*!
        The title over the list of categories.
    */
    property string title: qsTr("Settings")

    /*!
        How wide the sidebar of categories is on a wide window.
    */
    property real sidebarWidth: Lumo.Units.gridUnit * 12

    /*!
        Whether the categories are a sidebar beside the page (on a wide window with room for
        both) rather than a list the page covers.
    */
    readonly property bool wideMode: Private.Style.isWide(Window.window) && width >= sidebarWidth * 2.5

    /*!
        The index of the category whose page is open, -1 when none is.
    */
    readonly property int currentIndex: __currentIndex

    /*!
        The page of the open category, or null.
    */
    readonly property Item currentPage: __currentPage

    /*!
        \internal
    */
    readonly property alias __pageRow: row
    /*!
        \internal
    */
    readonly property alias __categoryList: categoryList
    property int __currentIndex: -1
    property Item __currentPage: null
    /*! \internal Inside a page, whose header already names the settings. */
    property bool __inPage: false

    function __findEnclosingPage() {
        for (let item = parent; item; item = item.parent) {
            // A Lumo page: a page with the title bar switch and the row it stands in.
            if (item.showTitleBar !== undefined && item.isCurrentPage !== undefined) {
                __inPage = true
                return
            }
        }
        __inPage = false
    }
    onParentChanged: {
        // Also called while the settings go with their parent, when the file's names are gone.
        if (root) {
            root.__findEnclosingPage()
        }
    }

    /*!
        Opens the category at \a index: its page replaces the open one. Returns the page, or
        null when the category has none.
    */
    function openCategory(index) {
        if (index < 0 || index >= actions.length) {
            return null
        }
        __showList()
        const action = actions[index]
        if (!action) {
            return null
        }
        row.pop(listPage)
        __currentPage = null
        __currentIndex = index
        const page = __createPage(action)
        if (page) {
            row.push(page)
        }
        __currentPage = page
        if (typeof action.trigger === "function") {
            action.trigger(root)
        }
        return page
    }

    // Made without a parent, so that the row owns the page and disposes of it when it leaves.
    function __createPage(action) {
        let component = action.pageComponent
        if (!component && action.page && action.page.toString().length > 0) {
            // Relative to the file that made the action: Qt 6 no longer resolves a URL when it is set.
            component = Qt.createComponent(Private.Style.resolvedUrl(action.page, action), Component.PreferSynchronous)
        }
        if (!component) {
            return null
        }
        if (component.status !== Component.Ready) {
            console.warn("CategorizedSettings: cannot open the page of", action.text + ":", component.errorString())
            return null
        }
        const page = component.createObject(null, action.initialProperties || {})
        if (!page) {
            console.warn("CategorizedSettings: cannot create the page of", action.text + ":", component.errorString())
        } else if (page.showTitleBar !== undefined) {
            // On a narrow window the back bar names the page; inside a page the page's header.
            page.showTitleBar = Qt.binding(function() { return root.wideMode && !root.__inPage })
        }
        return page
    }

    /*!
        Goes back to the list of categories; on a wide window the open page stays beside it.
    */
    function backToCategories() {
        if (wideMode) {
            row.currentIndex = 0
            return
        }
        row.pop(listPage)
        __currentPage = null
        __currentIndex = -1
    }

    // Escape and the Back key leave a page that covers the list.
    function __goBack() {
        if (wideMode || row.depth < 2) {
            return false
        }
        backToCategories()
        return true
    }

    // The list is the row's first page whatever order the parts complete in.
    function __showList() {
        if (row.depth === 0) {
            row.push(listPage)
        }
    }

    implicitWidth: Lumo.Units.gridUnit * 36
    implicitHeight: Lumo.Units.gridUnit * 24

    Accessible.role: Accessible.Pane
    Accessible.name: title
    Accessible.description: qsTr("%n categories of settings", "", actions.length)

    // A wide window opens on a category rather than on an empty place beside the sidebar.
    onWideModeChanged: {
        if (wideMode && __currentIndex < 0 && actions.length > 0) {
            openCategory(0)
        }
    }
    Component.onCompleted: {
        __findEnclosingPage()
        __showList()
        if (wideMode && actions.length > 0) {
            openCategory(0)
        }
    }

    // The way back on a narrow window, where the page covers the list.
    QQC2.ToolBar {
        id: backBar
        visible: !root.wideMode && row.depth > 1
        anchors {
            left: parent ? parent.left : undefined
            right: parent ? parent.right : undefined
            top: parent ? parent.top : undefined
        }
        height: visible ? implicitHeight : 0
        Lumo.Theme.colorSet: Lumo.Theme.Header
        Lumo.Theme.inherit: false
        padding: Lumo.Units.smallSpacing
        background: Rectangle {
            color: Lumo.Theme.backgroundColor
        }
        contentItem: Item {
            implicitHeight: backButton.implicitHeight
            Private.ToolButton {
                id: backButton
                anchors.left: parent ? parent.left : undefined
                anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                icon.name: mirrored ? "go-next" : "go-previous"
                text: root.currentPage && root.currentPage.title ? root.currentPage.title : root.title
                Accessible.name: qsTr("Back to %1").arg(root.title)
                onClicked: root.backToCategories()
            }
        }
    }

    Lumo.PageRow {
        id: row
        anchors {
            left: parent ? parent.left : undefined
            right: parent ? parent.right : undefined
            top: backBar.bottom
            bottom: parent ? parent.bottom : undefined
        }
        defaultColumnWidth: root.sidebarWidth
        columnResizeMode: root.wideMode ? Lumo.ColumnView.FixedColumns : Lumo.ColumnView.SingleColumn
        // The pages' own title bars and the back bar head the settings: a header of the row
        // would add a second one, with the application's menu button again.
        globalToolBar.style: Lumo.ApplicationHeaderStyle.None

        Keys.onEscapePressed: event => event.accepted = root.__goBack()
        Keys.onBackPressed: event => event.accepted = root.__goBack()
    }

    Lumo.Page {
        id: listPage
        title: root.title
        padding: 0
        showTitleBar: !root.__inPage

        ListView {
            id: categoryList
            anchors.fill: parent
            clip: true
            model: root.actions
            currentIndex: root.__currentIndex
            keyNavigationEnabled: true
            // The rows draw the choice themselves; the view's own (invisible) highlight follows at
            // once instead of growing and shrinking beside them.
            highlightMoveDuration: 0
            highlightResizeDuration: 0
            focus: true
            activeFocusOnTab: true
            Accessible.role: Accessible.List
            Accessible.name: root.title
            Keys.onReturnPressed: root.openCategory(currentIndex)
            Keys.onEnterPressed: root.openCategory(currentIndex)
            Keys.onSpacePressed: root.openCategory(currentIndex)

            delegate: Lumo.BasicListItem {
                id: categoryDelegate
                readonly property QtObject categoryAction: modelData
                width: ListView.view.width
                // Any object may stand in the list; what it lacks is left empty.
                readonly property bool __hasIcon: categoryAction !== null && categoryAction.icon !== undefined && categoryAction.icon !== null
                label: categoryAction && categoryAction.text !== undefined ? categoryAction.text : ""
                icon.name: __hasIcon ? categoryAction.icon.name : ""
                icon.source: __hasIcon ? categoryAction.icon.source : ""
                enabled: !categoryAction || categoryAction.enabled !== false
                visible: !categoryAction || categoryAction.visible !== false
                height: visible ? implicitHeight : 0
                highlighted: root.wideMode && index === root.__currentIndex
                separatorVisible: !root.wideMode
                trailing: root.wideMode ? null : arrow
                Accessible.name: label
                onClicked: root.openCategory(index)

                Lumo.Icon {
                    id: arrow
                    source: categoryDelegate.mirrored ? "go-previous" : "go-next"
                    implicitWidth: Lumo.Units.iconSizes.small
                    implicitHeight: Lumo.Units.iconSizes.small
                    visible: !root.wideMode
                }
            }
        }
    }
}

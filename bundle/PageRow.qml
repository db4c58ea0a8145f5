// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import org.zeq.lumorana 2.20 as Lumo
import "private" as Private

/*!
    \qmltype PageRow
    \ingroup lumorana-pages
    \inqmlmodule org.zeq.lumorana
    \since 2.0
    \brief A stack of pages shown side by side as far as they fit, one at a time on a phone.

    PageRow is the page stack of an ApplicationWindow. Pages are pushed at the end and popped
    from the end; in a wide row every page that fits is shown, the last ones sharing the whole
    width, and in a narrow row (less than two \c defaultColumnWidth) one page fills it.

    A global toolbar heads the row (see \c globalToolBar): in a wide row the titles of the
    visible pages, in a narrow one the current page's title and actions, with back and forward
    buttons when there is somewhere to go. The Back key, Alt+Left, the mouse's back button and,
    on touch screens, a swipe to the right go back as well.

    Pages the row makes itself, from a component or a file URL, are made as children of its
    \c columnView, and ColumnView's rule for the columns JavaScript makes holds for them: once
    such a page leaves the row (pop(), replace(), clear(), removePage(), goBack() in a narrow
    row, or a removal from \c columnView) it is destroyed, after the row has stopped sliding,
    unless it was pushed again or given a parent item meanwhile; the pages still in the row go
    with the row. A page handed in as an item stays its owner's: when it leaves it goes back to
    the parent item it had before, or is left without one (and an item created in JavaScript
    without a parent, which nothing else owns, is deleted). Pages shown by a PageRouter or taken
    from a PagePool are items of that kind and stay with the router or the pool. A page that
    pops itself while it is made, in its \c Component.onCompleted, is not added afterwards.

    \snippet PageRow.qml 0

    \shots PageRow

    \sa Page, ScrollablePage, ColumnView, PagePool, PagePoolAction, PageRouter, PageRoute,
        PageRouterAttached, PreloadRouteGroup, SwipeNavigator, PageTab, TabViewLayout, {Pages and
        navigation}
*/
FocusScope {
    id: root

    /*!
        \qmlproperty ColumnView PageRow::columnView
        The ColumnView that holds the pages, for a PageRouter's \c pageStack.
    */
    readonly property alias columnView: view

    /*!
        The number of pages.
    */
    readonly property int depth: view.count

    /*!
        The current page: the last one pushed, or the one navigated to.
    */
    readonly property Item currentItem: view.currentItem

    /*!
        \qmlproperty int PageRow::currentIndex
        The index of the current page.
    */
    property alias currentIndex: view.currentIndex

    /*!
        The last page of the row, or null.
    */
    readonly property Item lastItem: view.count > 0 ? view.contentChildren[view.count - 1] : null

    /*!
        The first page at least partly in view, or null.
    */
    readonly property Item firstVisibleItem: view.firstVisibleItem

    /*!
        The last page at least partly in view, or null.
    */
    readonly property Item lastVisibleItem: view.lastVisibleItem

    /*!
        \qmlproperty real PageRow::defaultColumnWidth
        The width of a page that is not the last one in a wide row.
    */
    property alias defaultColumnWidth: view.columnWidth

    /*!
        \qmlproperty enumeration PageRow::columnResizeMode
        How columns get their widths (ColumnView.FixedColumns, DynamicColumns, SingleColumn);
        follows \c wideMode unless set.
    */
    property alias columnResizeMode: view.columnResizeMode

    /*!
        \qmlproperty bool PageRow::separatorVisible
        Whether lines separate the columns.
    */
    property alias separatorVisible: view.separatorVisible

    /*!
        \qmlproperty bool PageRow::interactive
        Whether the row can be dragged sideways.
    */
    property alias interactive: view.interactive

    /*!
        \qmlproperty list<Item> PageRow::visibleItems
        The pages at least partly in view.
    */
    readonly property alias visibleItems: view.visibleItems

    /*!
        A page, a component or a file URL pushed when the row is complete.
    */
    property var initialPage

    /*!
        True when the row has room for two columns at least; narrower rows show one page at a
        time, like a phone.
    */
    readonly property bool wideMode: width >= view.columnWidth * 2

    /*!
        \qmlproperty group PageRow::globalToolBar

        The header above the pages, a group of these properties:

        \table
        \header \li Property \li Type \li Meaning
        \row \li \c style \li int
            \li An ApplicationHeaderStyle value: \c Auto (the default: \c Titles in a wide row,
            \c ToolBar in a narrow one), \c Breadcrumb (the titles of all pages in a row of
            buttons), \c Titles (each visible page's title and actions above it; a breadcrumb
            when not every page is in view), \c ToolBar (the current page's title and actions)
            or \c None (no header: each page draws its own title bar).
        \row \li \c actualStyle \li int \li The style in use (read-only).
        \row \li \c showNavigationButtons \li int
            \li Which navigation buttons the header shows: a combination of
            \c ApplicationHeaderStyle.ShowBackButton and \c ShowForwardButton (both by default).
        \row \li \c minimumHeight, \c preferredHeight, \c maximumHeight \li real
            \li The heights the header may take: by default 0, 2.5 grid units and the
            preferred height.
        \endtable
    */
    readonly property alias globalToolBar: toolBarGroup

    /*! \internal Lets pages and headers find the row. */
    readonly property bool __lumoPageRow: true
    /*! \internal The application window or item around the row. */
    readonly property QtObject __application: Private.Style.applicationOf(root)

    /*!
        True when there is a page to go back to: before the current one in a narrow row, left of
        the visible ones in a wide row.
    */
    readonly property bool canGoBack: wideMode ? firstVisibleItem !== null && firstVisibleItem !== get(0) : currentIndex > 0

    /*!
        True when there is a page to go forward to.
    */
    readonly property bool canGoForward: wideMode ? lastVisibleItem !== null && lastVisibleItem !== lastItem
                                                  : currentIndex < depth - 1

    implicitWidth: view.columnWidth
    implicitHeight: Lumo.Units.gridUnit * 20
    // A focus scope without focus of its own: the focus its view hands to a new page stays
    // inside, and an item beside the row that has the focus keeps it.
    Accessible.role: Accessible.Pane
    Accessible.name: currentItem && currentItem.title !== undefined ? currentItem.title : ""

    Private.PageRowGlobalToolBar {
        id: toolBarGroup
        pageRow: root
    }

    function __indexOf(item) {
        if (!item) {
            return -1
        }
        // The column's own index, where it is up to date; a search only while the view has
        // not yet laid out after a removal.
        const index = item.Lumo.ColumnView.index
        if (index >= 0 && index < view.count && view.contentChildren[index] === item) {
            return index
        }
        const pages = view.contentChildren
        for (let i = 0; i < pages.length; ++i) {
            if (pages[i] === item) {
                return i
            }
        }
        return -1
    }

    // An item as it is, or a page made from a component or a file URL as a child of the view,
    // which adds it as its last column while it is made.
    function __createPage(page, properties) {
        if (page instanceof Item) {
            for (const key in (properties || {})) {
                page[key] = properties[key]
            }
            return page
        }
        const component = page instanceof Component ? page : Qt.createComponent(page)
        if (!component || component.status !== Component.Ready) {
            console.warn("PageRow: cannot create page:", component ? component.errorString() : page)
            return null
        }
        return component.createObject(view, properties || {})
    }

    /*!
        Pushes \a page (an item, a component or a file URL, with the optional initial
        \a properties), or every page of an array, and makes the last one current. Returns the
        last page pushed, or null when a page could not be created.
    */
    function push(page, properties) {
        const pages = Array.isArray(page) ? page : [page]
        let item = null
        for (let i = 0; i < pages.length; ++i) {
            item = __createPage(pages[i], Array.isArray(page) ? undefined : properties)
            if (!item) {
                return null
            }
            // A page made here is in the row already, unless it left while it was made (it
            // popped itself in its Component.onCompleted): then it stays out.
            if (pages[i] instanceof Item) {
                view.addItem(item)
            }
        }
        if (item) {
            view.currentIndex = view.count - 1
        }
        return item
    }

    /*!
        Inserts \a page, made with the optional initial \a properties, at \a position;
        returns it, or null.
    */
    function insertPage(position, page, properties) {
        const item = __createPage(page, properties)
        if (!item) {
            return null
        }
        const index = __indexOf(item)
        if (index < 0) {
            view.insertItem(position, item)
        } else {
            // A page made here is already the last column: it moves to its place.
            const target = Math.max(0, Math.min(position, view.count - 1))
            if (target !== index) {
                view.moveItem(index, target)
            }
        }
        return item
    }

    /*!
        Removes the last page, or every page after \a page when one is given; returns the
        removed page.
    */
    function pop(page) {
        return view.pop(page)
    }

    /*!
        Replaces the current page (and the pages after it) by \a page, made with the optional
        initial \a properties.
    */
    function replace(page, properties) {
        if (view.count > 0) {
            const index = Math.max(0, view.currentIndex)
            view.pop(index > 0 ? view.contentChildren[index - 1] : null)
            if (index === 0) {
                view.clear()
            }
        }
        return push(page, properties)
    }

    /*!
        Removes every page.
    */
    function clear() {
        view.clear()
    }

    /*!
        Removes \a page, given as a page of the row or as its index, and leaves the pages
        after it in place; returns the removed page, or null when the row has no such page.
    */
    function removePage(page) {
        return view.removeItem(page)
    }

    /*!
        The page at \a index, or null.
    */
    function get(index) {
        return index >= 0 && index < view.count ? view.contentChildren[index] : null
    }

    /*!
        Makes the page before the current one current, without removing any.
    */
    function flickBack() {
        if (view.currentIndex > 0) {
            view.currentIndex = view.currentIndex - 1
        }
    }

    /*!
        Goes back: in a narrow row the current page and those after it are popped; in a wide
        row the page left of the visible ones comes into view. Returns false when there is
        nowhere to go.
    */
    function goBack() {
        if (!wideMode) {
            if (view.currentIndex <= 0) {
                return false
            }
            view.pop(view.contentChildren[view.currentIndex - 1])
            view.currentIndex = view.count - 1
            return true
        }
        const first = __indexOf(firstVisibleItem)
        if (first > 0) {
            view.currentIndex = first - 1
            return true
        }
        if (view.currentIndex > 0) {
            view.currentIndex = view.currentIndex - 1
            return true
        }
        return false
    }

    /*!
        Goes forward to the page after the current one (narrow) or after the visible ones
        (wide). Returns false when there is none.
    */
    function goForward() {
        const next = wideMode ? __indexOf(lastVisibleItem) + 1 : view.currentIndex + 1
        if (next <= 0 || next >= view.count) {
            return false
        }
        view.currentIndex = next
        return true
    }

    // The last column fills what the columns before it leave: a lone page takes the whole
    // width, and as many last pages as fit share it without an empty strip.
    function __reserveSpace() {
        const count = view.count
        if (count === 0 || view.columnWidth <= 0) {
            return
        }
        const fitting = Math.max(1, Math.floor(view.width / view.columnWidth))
        const reserved = (Math.min(count, fitting) - 1) * view.columnWidth
        for (let i = 0; i < count; ++i) {
            view.contentChildren[i].Lumo.ColumnView.reservedSpace = reserved
        }
    }

    Keys.onPressed: event => {
        if (event.key === Qt.Key_Back || (event.key === Qt.Key_Left && (event.modifiers & Qt.AltModifier))) {
            event.accepted = goBack()
        } else if (event.key === Qt.Key_Forward || (event.key === Qt.Key_Right && (event.modifiers & Qt.AltModifier))) {
            event.accepted = goForward()
        }
    }

    Rectangle {
        anchors.fill: parent
        color: Lumo.Theme.backgroundColor
        Lumo.Theme.colorSet: Lumo.Theme.View
    }

    Loader {
        id: headerLoader
        readonly property int headerStyle: toolBarGroup.actualStyle
        anchors {
            top: parent ? parent.top : undefined
            left: parent ? parent.left : undefined
            right: parent ? parent.right : undefined
        }
        active: headerStyle !== Lumo.ApplicationHeaderStyle.None
                && (root.__application === null || root.__application.controlsVisible !== false)
        visible: active
        sourceComponent: headerStyle === Lumo.ApplicationHeaderStyle.ToolBar ? toolBarHeader : titlesHeader
        z: 1
    }

    Component {
        id: toolBarHeader
        Lumo.ToolBarApplicationHeader {
            pageRow: root
            minimumHeight: toolBarGroup.minimumHeight
            preferredHeight: toolBarGroup.preferredHeight
            maximumHeight: toolBarGroup.maximumHeight
        }
    }
    Component {
        id: titlesHeader
        Lumo.ApplicationHeader {
            pageRow: root
            headerStyle: headerLoader.headerStyle
            minimumHeight: toolBarGroup.minimumHeight
            preferredHeight: toolBarGroup.preferredHeight
            maximumHeight: toolBarGroup.maximumHeight
        }
    }

    Lumo.ColumnView {
        id: view
        // Pages find their row through their attached ColumnView.view.
        readonly property Item __pageRow: root
        anchors {
            top: headerLoader.bottom
            left: parent ? parent.left : undefined
            right: parent ? parent.right : undefined
            bottom: parent ? parent.bottom : undefined
        }
        focus: true
        columnResizeMode: root.wideMode ? Lumo.ColumnView.FixedColumns : Lumo.ColumnView.SingleColumn
        // After the push or pop that changed the count has made its page current and slid.
        onCountChanged: {
            if (root) {
                Qt.callLater(root.__reserveSpace)
            }
        }
        onWidthChanged: Qt.callLater(root.__reserveSpace)
        onColumnWidthChanged: Qt.callLater(root.__reserveSpace)
    }

    Component.onCompleted: {
        if (root.initialPage) {
            push(root.initialPage)
        }
    }
}

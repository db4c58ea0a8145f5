// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import org.zeq.lumorana 2.20 as Lumo

/*!
    \qmltype PagePoolAction
    \ingroup lumorana-pages
    \inqmlmodule org.zeq.lumorana
    \inherits Action
    \since 2.11
    \brief An action that shows a page kept in a PagePool.

    When triggered, the action takes the page for its \l page URL from \l pagePool (loading it
    the first time, the same object afterwards) and shows it on \l pageStack: it pushes the
    page, or, when the page is already on the stack, makes it current. With \l basePage set,
    the pages after the base page leave first, so the page takes the place next to it. The
    action is checked while its page is the current page of the stack, which suits it to a
    NavigationTabBar or a sidebar.

    \snippet PagePoolAction.qml 0

    \shots PagePoolAction

    \sa Page, ScrollablePage, PageRow, ColumnView, PagePool, PageRouter, PageRoute,
        PageRouterAttached, PreloadRouteGroup, SwipeNavigator, PageTab, TabViewLayout, {Pages and
        navigation}
*/
Lumo.Action {
    id: root

    /*!
        The URL of the page's component file, resolved as the pool resolves it.
    */
    property string page

    /*!
        The pool that loads and keeps the page.
    */
    property Lumo.PagePool pagePool

    /*!
        Where the page is shown: a PageRow, a ColumnView or a Qt Quick Controls StackView.
    */
    property Item pageStack

    /*!
        When set, the pages after it on the stack are removed before this action's page is shown.
    */
    property Item basePage

    /*!
        Properties given to the page when the pool creates it.
    */
    property var initialProperties: ({})

    /*!
        \internal
        The page, once the pool holds it.
    */
    readonly property Item __page: pagePool && page.length > 0 ? (pagePool.items, pagePool.pageForUrl(page)) : null
    readonly property bool __isCurrent: __page !== null && pageStack !== null && pageStack.currentItem === __page

    checkable: true
    checked: __isCurrent

    // The stack's pages in order: a page row and a stack view list them through get(), a
    // column view through contentChildren.
    function __pagesOnStack() {
        const pages = []
        if (!pageStack) {
            return pages
        }
        if (pageStack.contentChildren !== undefined) {
            for (let i = 0; i < pageStack.contentChildren.length; ++i) {
                pages.push(pageStack.contentChildren[i])
            }
        } else if (typeof pageStack.get === "function" && pageStack.depth !== undefined) {
            for (let j = 0; j < pageStack.depth; ++j) {
                pages.push(pageStack.get(j))
            }
        }
        return pages
    }

    function __show() {
        if (!pagePool || !pageStack || page.length === 0) {
            console.warn("PagePoolAction: needs a page, a pagePool and a pageStack to show a page")
            return
        }
        const item = pagePool.loadPageWithProperties(page, root.initialProperties || {})
        if (!item || pageStack.currentItem === item) {
            return
        }
        if (basePage && __pagesOnStack().indexOf(basePage) >= 0) {
            pageStack.pop(basePage)
        }
        // A stack view shows its top page only; a row can bring any of its pages into view.
        const isStackView = typeof pageStack.find === "function"
        const index = __pagesOnStack().indexOf(item)
        if (index >= 0) {
            if (isStackView) {
                pageStack.pop(item)
            } else {
                pageStack.currentIndex = index
            }
        } else if (typeof pageStack.push === "function") {
            pageStack.push(item)
        } else {
            pageStack.addItem(item)
            pageStack.currentIndex = pageStack.count - 1
        }
    }

    onTriggered: {
        __show()
        // Triggering toggled the checked state; it follows the stack again.
        checked = Qt.binding(function() { return root.__isCurrent })
    }
}

// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import org.zeq.lumorana 2.20 as Lumo

/*!
    \qmltype TabViewLayout
    \ingroup lumorana-pages
    \inqmlmodule org.zeq.lumorana
    \since 2.17
    \brief Lays out a tab bar and the view it switches, the bar above or below.

    Give it a \l bar (a TabBar or NavigationTabBar) and a \l contentItem (a SwipeView, a
    StackLayout, anything with a \c currentIndex). The bar spans the width at its implicit
    height, at the top or at the bottom as \l position says; the content takes the rest. Both
    start at \l initialIndex. Keeping the two indexes in step is left to them (bind each to the
    other), as a SwipeNavigator does.

    \snippet TabViewLayout.qml 0

    \shots TabViewLayout

    \sa Page, ScrollablePage, PageRow, ColumnView, PagePool, PagePoolAction, PageRouter, PageRoute,
        PageRouterAttached, PreloadRouteGroup, SwipeNavigator, PageTab, {Pages and navigation}
*/
Item {
    id: root

    /*!
        The tab bar. It is shown by the layout, which also sets its \c position when it has one.
    */
    property Item bar

    /*!
        The view the bar switches.
    */
    property Item contentItem

    /*!
        Where the bar sits: \c TabBar.Header (top, the default) or \c TabBar.Footer (bottom).
    */
    property int position: T.TabBar.Header

    /*!
        The index the bar and the content show first; -1 (the default) leaves them at the
        index they were given.
    */
    property int initialIndex: -1

    readonly property real __barHeight: bar && bar.visible ? bar.implicitHeight : 0

    implicitWidth: Math.max(bar ? bar.implicitWidth : 0, contentItem ? contentItem.implicitWidth : 0)
    implicitHeight: __barHeight + (contentItem ? contentItem.implicitHeight : 0)

    function __place(item, isBar) {
        if (!item) {
            return
        }
        item.parent = root
        item.x = 0
        item.width = Qt.binding(function() { return root.width })
        if (isBar) {
            item.height = Qt.binding(function() { return root.__barHeight })
            item.y = Qt.binding(function() { return root.position === T.TabBar.Footer ? root.height - root.__barHeight : 0 })
            item.z = 1
            if (item.position !== undefined) {
                item.position = Qt.binding(function() { return root.position })
            }
        } else {
            item.height = Qt.binding(function() { return Math.max(0, root.height - root.__barHeight) })
            item.y = Qt.binding(function() { return root.position === T.TabBar.Footer ? 0 : root.__barHeight })
        }
    }

    function __applyInitialIndex(item) {
        if (!item || item.currentIndex === undefined || root.initialIndex < 0) {
            return
        }
        if (typeof item.setCurrentIndex === "function") {
            item.setCurrentIndex(root.initialIndex)
        } else {
            item.currentIndex = root.initialIndex
        }
    }

    // Bar and content are items handed over as properties; like a control's contentItem they
    // become children of the layout when assigned.
    onBarChanged: __place(bar, true)
    onContentItemChanged: __place(contentItem, false)
    Component.onCompleted: {
        __applyInitialIndex(contentItem)
        __applyInitialIndex(bar)
    }
}

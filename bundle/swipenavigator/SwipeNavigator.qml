// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Window 2.15
import QtQuick.Controls 2.15 as QQC2
import QtQuick.Templates 2.15 as T
import org.zeq.lumorana 2.20 as Lumo
import "../private" as Private

/*!
    \qmltype SwipeNavigator
    \ingroup lumorana-pages
    \inqmlmodule org.zeq.lumorana
    \since 2.13
    \brief Pages shown one at a time, chosen from a tab bar or by swiping between them.

    Give it pages as children, each a page or a PageTab wrapping one. A tab bar lists their
    titles and icons: on top of the pages on wide windows, at the bottom on a phone's narrow
    one. Touch users swipe sideways to the next page; a click on a tab, or the arrow keys on the
    bar, go there too. A tab shows a badge while its page \c needsAttention and a bar for its
    \c progress.

    \snippet SwipeNavigator.qml 0

    \shots SwipeNavigator

    \sa Page, ScrollablePage, PageRow, ColumnView, PagePool, PagePoolAction, PageRouter, PageRoute,
        PageRouterAttached, PreloadRouteGroup, PageTab, TabViewLayout, {Pages and navigation}
*/
Item {
    id: root

    /*!
        \qmlproperty list<Item> SwipeNavigator::pages
        The pages, in the order of their tabs.
    */
    default property alias pages: view.contentData

    /*!
        \qmlproperty int SwipeNavigator::currentIndex
        The index of the page shown. Writing it shows that page; swipes and tab clicks change it.
    */
    property alias currentIndex: view.currentIndex

    /*!
        \qmlproperty Item SwipeNavigator::currentItem
        The page shown.
    */
    readonly property alias currentItem: view.currentItem

    /*!
        \qmlproperty int SwipeNavigator::count
        The number of pages.
    */
    readonly property alias count: view.count

    /*!
        \qmlproperty int SwipeNavigator::initialIndex
        The page shown first; -1 (the default) starts at \l currentIndex, the first page unless
        it is set.
    */
    property alias initialIndex: layout.initialIndex

    /*!
        Where the tab bar sits: \c TabBar.Header or \c TabBar.Footer. By default at the bottom
        on a phone's narrow window and on top elsewhere.
    */
    property int tabBarPosition: Lumo.Settings.isMobile && !Private.Style.isWide(Window.window) ? T.TabBar.Footer : T.TabBar.Header

    /*!
        Set to false to keep the pages from following sideways swipes. Swiping is a touch
        affordance: even when true, pages follow swipes only in tablet mode or while touch
        input is in use.
    */
    property bool interactive: true

    readonly property bool __swipeActive: interactive && (Lumo.Settings.tabletMode || Lumo.Settings.hasTransientTouchInput)

    /*!
        \internal
    */
    readonly property alias __tabBar: bar

    function __read(page, name, fallback) {
        return page && page[name] !== undefined && page[name] !== null ? page[name] : fallback
    }

    implicitWidth: Lumo.Units.gridUnit * 20
    implicitHeight: Lumo.Units.gridUnit * 20

    // Wherever the focus is inside, Ctrl+Tab and Ctrl+Page Down go to the next page, with
    // Shift or Page Up to the previous one.
    Keys.onPressed: event => {
        if (!(event.modifiers & Qt.ControlModifier)) {
            return
        }
        const back = event.key === Qt.Key_Backtab || event.key === Qt.Key_PageUp
            || (event.key === Qt.Key_Tab && (event.modifiers & Qt.ShiftModifier))
        const forward = !back && (event.key === Qt.Key_Tab || event.key === Qt.Key_PageDown)
        if (back && view.currentIndex > 0) {
            view.decrementCurrentIndex()
            event.accepted = true
        } else if (forward && view.currentIndex < view.count - 1) {
            view.incrementCurrentIndex()
            event.accepted = true
        }
    }

    Accessible.role: Accessible.PageTabList
    Accessible.name: currentItem ? __read(currentItem, "title", "") : ""
    Accessible.description: qsTr("Page %1 of %2").arg(currentIndex + 1).arg(count)

    Lumo.TabViewLayout {
        id: layout
        anchors.fill: parent
        position: root.tabBarPosition

        contentItem: T.SwipeView {
            id: view
            clip: true
            interactive: root.__swipeActive
            focus: true

            contentItem: ListView {
                model: view.contentModel
                interactive: view.interactive
                currentIndex: view.currentIndex
                focus: view.focus
                spacing: view.spacing
                orientation: view.orientation
                snapMode: ListView.SnapOneItem
                boundsBehavior: Flickable.StopAtBounds
                highlightRangeMode: ListView.StrictlyEnforceRange
                preferredHighlightBegin: 0
                preferredHighlightEnd: 0
                highlightMoveDuration: Lumo.Units.longDuration
                maximumFlickVelocity: 4 * (view.orientation === Qt.Horizontal ? width : height)
            }
        }

        bar: Lumo.NavigationTabBar {
            id: bar
            currentIndex: view.currentIndex
            onCurrentIndexChanged: view.setCurrentIndex(currentIndex)

            Repeater {
                model: view.contentChildren
                delegate: Private.PageTabButton {
                    readonly property Item page: modelData
                    // A PageTab's icon; a page of another kind may have none.
                    readonly property var pageIcon: root.__read(page, "icon", null)
                    text: root.__read(page, "title", "")
                    icon.name: root.__read(pageIcon, "name", "")
                    icon.source: root.__read(pageIcon, "source", "")
                    icon.color: root.__read(pageIcon, "color", "transparent")
                    needsAttention: root.__read(page, "needsAttention", false)
                    progress: root.__read(page, "progress", -1)
                }
            }
        }
    }
}

// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Layouts 1.15
import QtQuick.Controls 2.15 as QQC2
import org.zeq.lumorana 2.20 as Lumo

/*!
    \qmltype ScrollablePage
    \ingroup lumorana-pages
    \inqmlmodule org.zeq.lumorana
    \inherits Page
    \since 2.0
    \brief A page whose content scrolls vertically.

    The children of a scrollable page are stacked in a column as wide as the page, with the
    large spacing around and between them; when they are taller than the page, they scroll, by
    touch, mouse wheel and keys.

    A page whose only child is a view (a ListView, GridView or any other Flickable) is the
    common page of a list: the view fills the page from edge to edge and scrolls by itself,
    making only the delegates in sight, and it is the page's \l flickable.

    Its implicit size is fixed (20 grid units square), unlike a plain Page's: the content
    takes the page's width and scrolls, so it does not give the page a size.

    \snippet ScrollablePage.qml 0

    \shots ScrollablePage

    \sa Page, PageRow, ColumnView, PagePool, PagePoolAction, PageRouter, PageRoute,
        PageRouterAttached, PreloadRouteGroup, SwipeNavigator, PageTab, TabViewLayout, {Pages and
        navigation}
*/
Lumo.Page {
    id: root

    /*!
        \qmlproperty list<Object> ScrollablePage::content
        The items of the page, stacked in a scrolling column. This is the default property.
    */
    default property alias content: column.data
    /*!
        \qmlproperty Flickable ScrollablePage::flickable
        The flickable that scrolls the content, for views that want to follow it: the page's
        own, or the view that is the page's only child.
    */
    readonly property Flickable flickable: __view ? __view : flick

    /*! \internal The view that is the only child, which scrolls by itself; or null. */
    readonly property Flickable __view: column.children.length === 1 && column.children[0] instanceof Flickable
                                        ? column.children[0] : null

    padding: 0
    // Unlike a plain page, the size does not follow the content: the content is laid out to
    // the page's width and scrolls, so it cannot give the page a size of its own (as the
    // columns of a row change width with their pages, it would lay out again and again).
    implicitWidth: Lumo.Units.gridUnit * 20
    implicitHeight: Lumo.Units.gridUnit * 20

    // A view scrolls itself: it fills the page, and the page's own flickable stays still.
    function __fitContent() {
        flick.contentHeight = __view ? flick.height : column.implicitHeight + 2 * Lumo.Units.largeSpacing
    }
    on__ViewChanged: {
        if (__view) {
            __view.Layout.fillWidth = true
            __view.Layout.fillHeight = true
        }
        __fitContent()
    }

    contentItem: Flickable {
        id: flick
        clip: true
        contentWidth: width
        boundsBehavior: Flickable.StopAtBounds
        interactive: root.__view === null
        onHeightChanged: {
            if (root.__view) {
                root.__fitContent()
            }
        }
        QQC2.ScrollBar.vertical: QQC2.ScrollBar {
            policy: root.__view ? QQC2.ScrollBar.AlwaysOff : QQC2.ScrollBar.AsNeeded
        }

        ColumnLayout {
            id: column
            x: root.__view ? 0 : Lumo.Units.largeSpacing
            y: root.__view ? 0 : Lumo.Units.largeSpacing
            width: flick.width - 2 * x
            height: root.__view ? flick.height : implicitHeight
            spacing: Lumo.Units.largeSpacing
            // Assigned rather than bound: the column's height depends on its width, which the
            // flickable's size decides, and a binding would count that as a loop.
            onImplicitHeightChanged: root.__fitContent()
            Component.onCompleted: root.__fitContent()
        }

        Lumo.WheelHandler {
            target: root.flickable
            keyNavigationEnabled: true
        }
    }
}

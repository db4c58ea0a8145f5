// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import org.zeq.lumorana 2.20 as Lumo

/*!
    \qmltype AbstractItemViewHeader
    \ingroup lumorana-headers
    \inqmlmodule org.zeq.lumorana
    \since 2.1
    \brief The base of a list view header that shrinks as the view scrolls and sticks at its top.

    Use it as the \c header of a ListView. It takes \c maximumHeight at the top of the list,
    shrinks down to \c minimumHeight as the list scrolls up, and then stays at the top of the
    view over the rows. Its children are placed on the visible bar, whose height and
    \c progress (0 at full height, 1 when shrunk) they can follow.

    \snippet AbstractItemViewHeader.qml 0

    \shots AbstractItemViewHeader

    \sa Action, ApplicationHeader, AbstractApplicationHeader, ToolBarApplicationHeader,
        ApplicationHeaderStyle, ActionToolBar, ToolBarLayout, DisplayHint, NavigationTabBar,
        NavigationTabButton, ItemViewHeader, {Headers, toolbars and actions}
*/
Item {
    id: root

    /*!
        \qmlproperty list<Object> AbstractItemViewHeader::contentData
        The children, placed on the visible bar.
    */
    default property alias contentData: bar.data
    /*! The bar's height at the top of the list. */
    property real maximumHeight: Lumo.Units.gridUnit * 10
    /*! The bar's height once the list has scrolled past it. */
    property real minimumHeight: Lumo.Units.gridUnit * 2.5
    /*! The view the header belongs to; found by itself when it is the view's header. */
    property Flickable view: ListView.view ? ListView.view : (parent && parent.parent instanceof Flickable ? parent.parent : null)
    /*!
        \qmlproperty Item AbstractItemViewHeader::bar
        The visible bar; its height is the header's current height.
    */
    readonly property alias bar: bar
    /*! How far the bar has shrunk: 0 at full height, 1 at \c minimumHeight. */
    readonly property real progress: maximumHeight > minimumHeight
        ? Math.max(0, Math.min(1, __scrolled / (maximumHeight - minimumHeight))) : 0

    /*! \internal How far the view's top has moved past the header's place. */
    readonly property real __scrolled: view ? view.contentY - y : 0

    // The header's room in the list never changes, so the list keeps its place while the bar
    // changes height; the bar follows the view's top and is drawn over the rows.
    implicitWidth: view ? view.width : Lumo.Units.gridUnit * 20
    implicitHeight: maximumHeight
    width: implicitWidth
    height: implicitHeight
    z: 3

    Item {
        id: bar
        width: root.width
        y: root.__scrolled
        height: Math.max(root.minimumHeight, root.maximumHeight - root.__scrolled)
        clip: true
    }
}

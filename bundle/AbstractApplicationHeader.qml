// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Window 2.15
import QtQuick.Templates 2.15 as T
import org.zeq.lumorana 2.20 as Lumo
import "private" as Private

/*!
    \qmltype AbstractApplicationHeader
    \ingroup lumorana-headers
    \inqmlmodule org.zeq.lumorana
    \since 2.0
    \brief The bar at the top of an application: a toolbar in the Header colours.

    AbstractApplicationHeader is a Qt Quick Controls toolbar with no content of its own; give it
    a \c contentItem or children. Its height lies between \c minimumHeight and
    \c maximumHeight, normally \c preferredHeight. On a phone (\c hidesOnScroll) it slides away
    while the current page of \c pageRow scrolls down and comes back when it scrolls up.

    ApplicationHeader and ToolBarApplicationHeader are the ready-made headers built on it.

    \snippet AbstractApplicationHeader.qml 0

    \shots AbstractApplicationHeader

    \sa Action, ApplicationHeader, ToolBarApplicationHeader, ApplicationHeaderStyle, ActionToolBar,
        ToolBarLayout, DisplayHint, NavigationTabBar, NavigationTabButton, ItemViewHeader,
        AbstractItemViewHeader, {Headers, toolbars and actions}
*/
T.ToolBar {
    id: root

    /*!
        The smallest height the header shrinks to while hiding on scroll.
    */
    property real minimumHeight: 0

    /*!
        The height of the header when it is fully shown.
    */
    property real preferredHeight: Lumo.Units.gridUnit * 2.5

    /*!
        The largest height of the header.
    */
    property real maximumHeight: preferredHeight

    /*!
        The PageRow whose pages the header shows, or null.
    */
    property Item pageRow: null

    /*!
        The current page of \c pageRow, or null.
    */
    readonly property Item page: pageRow ? pageRow.currentItem : null

    /*!
        Whether the header hides while the page scrolls down. By default it does in a narrow
        window on a phone or tablet.
    */
    property bool hidesOnScroll: !Private.Style.isWide(Window.window) && (Lumo.Settings.isMobile || Lumo.Settings.tabletMode)

    /*!
        Whether the bottom separator line is drawn.
    */
    property bool separatorVisible: true

    /*! \internal The part of the header in view, between minimumHeight and preferredHeight. */
    property real __shownHeight: __fullHeight
    /*! \internal */
    readonly property real __fullHeight: Math.max(minimumHeight, Math.min(maximumHeight, preferredHeight))
    /*! \internal The scrolling page content the header follows. */
    readonly property Flickable __flickable: page && page.flickable !== undefined && page.flickable instanceof Flickable
                                             ? page.flickable : null
    /*! \internal */
    property real __lastContentY: 0

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: hidesOnScroll ? __shownHeight : __fullHeight
    // While hiding, the content slides up with the header's lower edge instead of squeezing.
    topPadding: (hidesOnScroll ? __shownHeight - __fullHeight : 0)
    bottomPadding: 0
    leftPadding: Lumo.Units.smallSpacing
    rightPadding: Lumo.Units.smallSpacing
    clip: hidesOnScroll && __shownHeight < __fullHeight

    Lumo.Theme.colorSet: Lumo.Theme.Header
    Lumo.Theme.inherit: false
    palette: Private.Style.palette(Lumo.Theme)
    Accessible.role: Accessible.ToolBar
    // Named by what it shows: the page's title, else the window's.
    Accessible.name: page && page.title ? page.title
                     : Window.window && Window.window.title ? Window.window.title : qsTr("Header")

    background: Rectangle {
        color: Lumo.Theme.backgroundColor
        Lumo.Separator {
            visible: root.separatorVisible
            anchors {
                left: parent ? parent.left : undefined
                right: parent ? parent.right : undefined
                bottom: parent ? parent.bottom : undefined
            }
        }
    }

    on__FlickableChanged: {
        __shownHeight = __fullHeight
        __lastContentY = __flickable ? __flickable.contentY : 0
    }
    on__FullHeightChanged: __shownHeight = __fullHeight

    Connections {
        target: root.__flickable
        enabled: root.hidesOnScroll
        function onContentYChanged() {
            const flick = root.__flickable
            const delta = flick.contentY - root.__lastContentY
            root.__lastContentY = flick.contentY
            if (flick.atYBeginning || flick.contentY <= 0) {
                root.__shownHeight = root.__fullHeight
            } else if (!flick.atYEnd || delta < 0) {
                root.__shownHeight = Math.max(root.minimumHeight, Math.min(root.__fullHeight, root.__shownHeight - delta))
            }
        }
    }
}

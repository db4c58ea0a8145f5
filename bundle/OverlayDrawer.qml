// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQml 2.15
import QtQuick.Window 2.15
import QtQuick.Templates 2.15 as T
import org.zeq.lumorana 2.20 as Lumo
import "private" as Private

/*!
    \qmltype OverlayDrawer
    \ingroup lumorana-drawers
    \inqmlmodule org.zeq.lumorana
    \since 2.0
    \brief A drawer that slides in over the content from one edge of the window.

    OverlayDrawer is a Qt Quick Controls drawer with the style's colours and a few additions:
    \c drawerOpen follows the drawer both ways, so it can be bound like a property; a small
    handle stays on the edge while the drawer is closed on touch screens; a modal drawer darkens
    what lies under it and closes on a tap there, on Escape and on the Back key, and gives the
    focus back to what had it. In a right-to-left layout the default edge is the right one.

    \snippet OverlayDrawer.qml 0

    \shots OverlayDrawer

    \sa GlobalDrawer, ContextDrawer, SplitDrawer, {Drawers}
*/
T.Drawer {
    id: root

    /*!
        True while the drawer is open or opening. Writing it opens or closes the drawer.
    */
    property bool drawerOpen: false

    /*!
        Whether the handle shows on the edge while the drawer is closed. By default it does on
        touch screens, for a drawer that can be dragged in, while no header button that opens
        the drawer is shown: a handle floats over the content, a header button does not.
    */
    property bool handleVisible: interactive && enabled && (Lumo.Settings.tabletMode || Lumo.Settings.hasTransientTouchInput)
                                 && __headerOpeners.length === 0
    // The header buttons shown that open this drawer.
    property var __headerOpeners: []

    /*!
        The icon of the handle while the drawer is closed: a theme name or a URL.
    */
    property string handleClosedIcon: Qt.resolvedUrl("icons/application-menu.svg")

    /*!
        The icon of the handle while the drawer is open: a theme name or a URL.
    */
    property string handleOpenIcon: "window-close"

    /*!
        The handle item, drawn on the window's overlay beside the drawer.
    */
    readonly property Item handle: drawerHandle

    /*! \internal What had the focus before the drawer opened. */
    property Item __focusBefore: null
    /*!
        The drawer's title; the handle and assistive tools name the drawer by it.
    */
    property string title

    /*!
        The name assistive tools read for the drawer: its title, or "Navigation" without one.
    */
    property string accessibleName: title.length > 0 ? title : qsTr("Navigation")

    /*! \internal A modal drawer holds the focus like a dialog; a docked one is a part of the window. */
    readonly property int __accessibleRole: modal ? Accessible.Dialog : Accessible.Grouping

    /*! \internal Set while the drawer itself updates drawerOpen. */
    property bool __syncing: false
    /*! \internal Whether the drawer slides in sideways. */
    readonly property bool __horizontal: edge === Qt.LeftEdge || edge === Qt.RightEdge

    edge: Qt.application.layoutDirection === Qt.RightToLeft ? Qt.RightEdge : Qt.LeftEdge
    parent: T.Overlay.overlay
    modal: true
    focus: true
    implicitWidth: __horizontal ? Math.min(Lumo.Units.gridUnit * 16, (parent ? parent.width : 0) * 0.8)
                                : (parent ? parent.width : 0)
    implicitHeight: __horizontal ? (parent ? parent.height : 0)
                                 : Math.max(implicitBackgroundHeight, contentHeight + topPadding + bottomPadding)
    dragMargin: enabled && interactive ? Lumo.Units.gridUnit * 0.8 : 0

    Lumo.Theme.colorSet: Lumo.Theme.Window
    Lumo.Theme.inherit: false
    palette: Private.Style.palette(Lumo.Theme)

    enter: Transition {
        SmoothedAnimation { duration: Lumo.Units.longDuration; velocity: -1 }
    }
    exit: Transition {
        SmoothedAnimation { duration: Lumo.Units.longDuration; velocity: -1 }
    }

    background: Rectangle {
        color: Lumo.Theme.backgroundColor
        Lumo.Separator {
            readonly property bool horizontal: root.__horizontal
            width: horizontal ? 1 : parent.width
            height: horizontal ? parent.height : 1
            x: root.edge === Qt.LeftEdge ? parent.width - 1 : 0
            y: root.edge === Qt.TopEdge ? parent.height - 1 : 0
        }
    }

    // The overlay fades the dimmer in with the drawer's position.
    T.Overlay.modal: Rectangle {
        color: Private.Style.dimColor(Lumo.Theme)
    }
    T.Overlay.modeless: Item {}

    function __setDrawerOpen(value) {
        __syncing = true
        drawerOpen = value
        __syncing = false
    }
    onDrawerOpenChanged: {
        if (__syncing) {
            return
        }
        if (drawerOpen) {
            open()
        } else {
            close()
        }
    }
    onAboutToShow: {
        // A disabled drawer has nothing to offer and stays shut.
        if (!enabled) {
            Qt.callLater(close)
            return
        }
        const window = parent ? parent.Window.window : null
        __focusBefore = window ? window.activeFocusItem : null
        __setDrawerOpen(true)
    }
    onAboutToHide: __setDrawerOpen(false)
    onClosed: {
        __setDrawerOpen(false)
        // A modal drawer took the focus; what had it gets it back.
        if (modal && __focusBefore) {
            __focusBefore.forceActiveFocus(Qt.OtherFocusReason)
        }
        __focusBefore = null
    }
    Component.onCompleted: {
        if (drawerOpen) {
            open()
        }
    }

    /*! \internal A modal drawer is one named dialog. */
    property QtObject __accessible: Private.PopupAccessible {
        popup: root
        name: root.accessibleName
        // Qt reports a popup's item as a dialog whatever it declares: a docked drawer, a part
        // of the window, speaks through its content instead.
        ignored: !root.modal
    }
    Binding {
        target: root.contentItem
        property: "Accessible.role"
        value: Accessible.Grouping
        when: !root.modal
        restoreMode: Binding.RestoreBindingOrValue
    }
    Binding {
        target: root.contentItem
        property: "Accessible.name"
        value: root.accessibleName
        when: !root.modal
        restoreMode: Binding.RestoreBindingOrValue
    }

    Private.DrawerHandle {
        id: drawerHandle
        drawer: root
    }
}

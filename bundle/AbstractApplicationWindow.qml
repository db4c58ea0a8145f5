// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQml 2.15
import QtQuick.Controls 2.15 as QQC2
import QtQuick.Templates 2.15 as T
import org.zeq.lumorana 2.20 as Lumo
import "private" as Private

/*!
    \qmltype AbstractApplicationWindow
    \ingroup lumorana-application
    \inqmlmodule org.zeq.lumorana
    \since 2.0
    \brief An application window with drawers, passive notifications and a wide/narrow rule.

    A Qt Quick Controls application window in the theme's colours that knows the parts of an
    application: the \c globalDrawer and \c contextDrawer, a \c pageStack (none here: set one,
    or use ApplicationWindow, which has a PageRow), and \c wideScreen, the one wide/narrow rule
    every component reads. Passive notifications are short messages at the bottom of the
    window, shown one at a time.

    Every item of the window, and every item created from its document, reaches the window
    through \c applicationWindow().

    \snippet AbstractApplicationWindow.qml 0

    \shots AbstractApplicationWindow

    \sa ApplicationWindow, ApplicationItem, AbstractApplicationItem, RouterWindow, Settings,
        {Applications and windows}
*/
Private.ControlsApplicationWindow {
    id: root

    /*!
        The page stack of the application, or null.
    */
    property Item pageStack: null

    /*!
        The application's main menu, usually a GlobalDrawer.
    */
    property T.Drawer globalDrawer: null

    /*!
        The drawer with the current page's actions, usually a ContextDrawer.
    */
    property T.Drawer contextDrawer: null

    /*!
        True when the window is wide enough for more than one column of content, wider than
        \c {Units.gridUnit * 40}. Components decide between their phone and desktop forms by it.
    */
    property bool wideScreen: width > Private.Style.wideWidth

    /*!
        Whether the header, the footer and the page row's toolbar are shown.
    */
    property bool controlsVisible: true

    /*!
        The passive notification shown, as \c {{message, timeout, actionText, callback}},
        or null.
    */
    readonly property var passiveNotification: notifications.current

    /*!
        Shows \a message at the bottom of the window for \a timeout ("short", "long" or
        milliseconds; "short" by default). With \a actionText a button is shown that calls
        \a callback. A notification shown while another is up waits for it; a tap or a
        sideways swipe dismisses it. The message and the button's text are shown as plain
        text, markup included, as they often come from outside the application.
    */
    function showPassiveNotification(message, timeout, actionText, callback) {
        notifications.show(message, timeout, actionText, callback)
    }

    /*!
        Hides the passive notification shown and drops those waiting.
    */
    function hidePassiveNotification() {
        notifications.hideAll()
    }

    /*!
        Returns this window.
    */
    function applicationWindow() {
        return root
    }

    /*! \internal Lets components find the application. */
    readonly property bool __lumoApplication: true
    /*! \internal Room that open non-modal drawers take from the content at each side. */
    readonly property real __leftPush: __push(globalDrawer, Qt.LeftEdge) + __push(contextDrawer, Qt.LeftEdge)
    /*! \internal */
    readonly property real __rightPush: __push(globalDrawer, Qt.RightEdge) + __push(contextDrawer, Qt.RightEdge)
    /*! \internal */
    function __push(drawer, edge) {
        return drawer && !drawer.modal && drawer.edge === edge && drawer.visible ? drawer.width * drawer.position : 0
    }

    width: Lumo.Units.gridUnit * 45
    height: Lumo.Units.gridUnit * 30
    color: Lumo.Theme.backgroundColor
    palette: Private.Style.palette(Lumo.Theme)

    Binding {
        target: root.header
        property: "visible"
        value: root.controlsVisible
        when: root.header !== null
        restoreMode: Binding.RestoreBindingOrValue
    }
    Binding {
        target: root.footer
        property: "visible"
        value: root.controlsVisible
        when: root.footer !== null
        restoreMode: Binding.RestoreBindingOrValue
    }

    // The room a shown passive notification takes at the bottom of the window: the content
    // keeps out of it, so that the notification never covers the buttons of its last row.
    readonly property real __notificationRoom: notifications.current !== null
        ? notifications.height - notifications.notification.y : 0

    Private.PassiveNotificationArea {
        id: notifications
        parent: root.contentItem
        anchors.fill: parent
        z: 1000
    }

    /*! \internal The keyboard focus never moves out of sight. */
    property QtObject __focusInSight: Private.FocusInSight {
        window: root
    }
}

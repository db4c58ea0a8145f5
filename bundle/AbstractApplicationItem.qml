// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQml 2.15
import QtQuick.Templates 2.15 as T
import org.zeq.lumorana 2.20 as Lumo
import "private" as Private

/*!
    \qmltype AbstractApplicationItem
    \ingroup lumorana-application
    \inqmlmodule org.zeq.lumorana
    \since 2.1
    \brief An application shell as an item, for embedding in another scene.

    The item form of AbstractApplicationWindow: \c pageStack, \c globalDrawer,
    \c contextDrawer, \c header and \c footer, \c wideScreen (by the item's own width),
    \c controlsVisible and passive notifications, inside whatever window shows it. Children
    go into \c contentItem, between header and footer.

    \snippet AbstractApplicationItem.qml 0

    \shots AbstractApplicationItem

    \sa ApplicationWindow, ApplicationItem, AbstractApplicationWindow, RouterWindow, Settings,
        {Applications and windows}
*/
Item {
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
        True when the item is wider than \c {Units.gridUnit * 40}.
    */
    property bool wideScreen: width > Private.Style.wideWidth

    /*!
        Whether the header, the footer and the page row's toolbar are shown.
    */
    property bool controlsVisible: true

    /*!
        An item at the top, as wide as the application.
    */
    property Item header: null

    /*!
        An item at the bottom, as wide as the application.
    */
    property Item footer: null

    /*!
        \qmlproperty Item AbstractApplicationItem::contentItem
        The item that holds the children, between header and footer.
    */
    readonly property alias contentItem: content

    /*!
        \qmlproperty list<Object> AbstractApplicationItem::contentData
        The children of the application, in \c contentItem.
    */
    default property alias contentData: content.data

    /*!
        The passive notification shown, or null.
    */
    readonly property var passiveNotification: notifications.current

    /*!
        Shows \a message for \a timeout ("short", "long" or milliseconds), with an optional
        button \a actionText that calls \a callback; notifications wait for each other. Both
        texts are shown as plain text, markup included.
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
        Returns this item.
    */
    function applicationWindow() {
        return root
    }

    /*! \internal */
    readonly property bool __lumoApplication: true
    /*! \internal */
    readonly property real __leftPush: __push(globalDrawer, Qt.LeftEdge) + __push(contextDrawer, Qt.LeftEdge)
    /*! \internal */
    readonly property real __rightPush: __push(globalDrawer, Qt.RightEdge) + __push(contextDrawer, Qt.RightEdge)
    /*! \internal */
    function __push(drawer, edge) {
        return drawer && !drawer.modal && drawer.edge === edge && drawer.visible ? drawer.width * drawer.position : 0
    }

    implicitWidth: Lumo.Units.gridUnit * 30
    implicitHeight: Lumo.Units.gridUnit * 20

    /*! \internal The bars laid out now: a replaced one leaves the item, as in a window. */
    property Item __laidHeader: null
    /*! \internal */
    property Item __laidFooter: null
    /*! \internal */
    function __swapBar(old, bar) {
        if (old && old !== bar && old.parent === root) {
            old.parent = null
        }
        return bar
    }
    onHeaderChanged: __laidHeader = __swapBar(__laidHeader, header)
    onFooterChanged: __laidFooter = __swapBar(__laidFooter, footer)

    // Its drawers live in the window's overlay, where they cannot find the item above them: it
    // tells them which application they serve, for its width and its page stack.
    Binding {
        target: root.globalDrawer
        property: "__application"
        value: root
        when: root.globalDrawer !== null && root.globalDrawer.__application !== undefined
        restoreMode: Binding.RestoreBinding
    }
    Binding {
        target: root.contextDrawer
        property: "__application"
        value: root
        when: root.contextDrawer !== null && root.contextDrawer.__application !== undefined
        restoreMode: Binding.RestoreBinding
    }

    // The header and footer are laid out by the item; they are its visual children.
    Binding {
        target: root.header
        property: "parent"
        value: root
        when: root.header !== null
    }
    Binding {
        target: root.footer
        property: "parent"
        value: root
        when: root.footer !== null
    }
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
    Binding {
        target: root.header
        property: "width"
        value: root.width
        when: root.header !== null
    }
    Binding {
        target: root.footer
        property: "width"
        value: root.width
        when: root.footer !== null
    }
    Binding {
        target: root.footer
        property: "y"
        value: root.height - (root.footer ? root.footer.height : 0)
        when: root.footer !== null
    }

    // Held as values and given the root as parent, so that the default property, which fills
    // contentItem, does not take them.
    /*! \internal */
    readonly property Item __background: Rectangle {
        parent: root
        anchors.fill: parent
        z: -1
        color: Lumo.Theme.backgroundColor
    }
    /*! \internal */
    readonly property Item __content: Item {
        id: content
        parent: root
        anchors {
            fill: parent
            // A bar hidden by controlsVisible or by the application takes no room.
            topMargin: root.header && root.header.visible ? root.header.height : 0
            bottomMargin: root.footer && root.footer.visible ? root.footer.height : 0
        }
    }
    /*! \internal */
    readonly property Item __notifications: Private.PassiveNotificationArea {
        id: notifications
        parent: content
        anchors.fill: parent
        z: 1000
    }
}

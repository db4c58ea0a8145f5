// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Layouts 1.15
import QtQuick.Controls 2.15 as QQC2
import org.zeq.lumorana 2.20 as Lumo
import "private" as Private

/*!
    \qmltype GlobalDrawer
    \ingroup lumorana-drawers
    \inqmlmodule org.zeq.lumorana
    \inherits OverlayDrawer
    \since 2.0
    \brief The application's main menu: a drawer with a title banner and a tree of actions.

    Give it to the window as \c globalDrawer. In a narrow window it is modal: it slides in over
    the content (from the header's menu button, an edge swipe on touch screens or its handle)
    and closes when an action is triggered. In a wide window it is docked: a sidebar beside the
    pages that stays open, and with \c collapsible it can fold into a rail of icons.

    An action with children opens them as a sub-level, with a row on top that goes back; a
    leaf action is triggered, closes a modal drawer and, with \c resetMenuOnTriggered, brings
    the menu back to its top level.

    \snippet GlobalDrawer.qml 0

    \shots GlobalDrawer

    \sa ContextDrawer, OverlayDrawer, SplitDrawer, {Drawers}
*/
Lumo.OverlayDrawer {
    id: root

    /*!
        \qmlproperty string GlobalDrawer::title
        The title in the banner at the top.
    */

    /*!
        The icon beside the title (a theme name or a URL).
    */
    property var titleIcon: ""

    /*!
        Whether the banner with title and icon is shown; by default when either is set.
    */
    property bool bannerVisible: title.length > 0 || titleIcon.toString().length > 0

    /*!
        \qmlproperty list<Action> GlobalDrawer::actions
        The drawer's actions: Lumo.Action objects, each with optional child actions.
    */
    property list<QtObject> actions

    /*!
        \qmlproperty list<Object> GlobalDrawer::topContent
        Items between the banner and the actions.
    */
    property alias topContent: topColumn.data

    /*!
        \qmlproperty list<Object> GlobalDrawer::content
        Items below the actions.
    */
    default property alias content: mainColumn.data

    /*!
        \qmlproperty list<Object> GlobalDrawer::footer
        Items at the bottom of the drawer.
    */
    property alias footer: footerColumn.data

    /*!
        Whether triggering an action brings the menu back to its top level.
    */
    property bool resetMenuOnTriggered: true

    /*!
        Whether a docked drawer offers a button that folds it into a rail of icons.
    */
    property bool collapsible: false

    /*!
        Whether the docked drawer is folded into a rail of icons.
    */
    property bool collapsed: false

    /*!
        \qmlproperty Action GlobalDrawer::currentSubMenu
        The action whose children are shown, or null at the top level.
    */
    readonly property QtObject currentSubMenu: actionList.levels.length > 0 ? actionList.levels[actionList.levels.length - 1] : null

    /*!
        Returns to the top level of the menu.
    */
    function resetMenu() {
        actionList.reset()
    }

    /*!
        \since 2.21
        Shows the children of \a action as the current level of the menu, as if the user had
        walked to it: when \a action is found among \l actions and their children, the back
        row leads up through the levels above it; otherwise it leads straight to the top. An
        action without shown children shows an empty level.
    */
    function openSubMenu(action) {
        if (action) {
            actionList.openLevel(action)
        }
    }

    /*! \internal The application the drawer serves: the one it finds above its parent, or the
        application item that holds it, which sets this (its drawers live in the window's
        overlay, outside the item). */
    property QtObject __application: Private.Style.applicationOf(parent)
    /*! \internal A wide window docks the drawer beside its content. */
    readonly property bool __docked: __application ? Private.Style.isWide(__application) : false
    /*! \internal Folded into icons: only when docked. */
    readonly property bool __rail: collapsed && collapsible && !modal

    modal: !__docked
    interactive: modal
    dim: modal
    closePolicy: modal ? QQC2.Popup.CloseOnEscape | QQC2.Popup.CloseOnReleaseOutside : QQC2.Popup.NoAutoClose
    // Docked beside the window's header and footer instead of over them.
    y: !modal && __application && __application.header && __application.header.visible ? __application.header.height : 0
    height: (parent ? parent.height : 0) - y
            - (!modal && __application && __application.footer && __application.footer.visible ? __application.footer.height : 0)
    width: __rail ? Lumo.Units.gridUnit * 2.5 + leftPadding + rightPadding : implicitWidth
    implicitWidth: Math.min(Lumo.Units.gridUnit * 15, (parent ? parent.width : 0) * 0.8)
    padding: 0
    accessibleName: title.length > 0 ? title : qsTr("Main menu")

    onModalChanged: {
        if (!modal) {
            open()
        } else {
            close()
        }
    }
    Component.onCompleted: {
        if (!modal) {
            open()
        }
    }

    onAboutToShow: actionList.take()

    contentItem: ColumnLayout {
        spacing: 0

        RowLayout {
            id: banner
            Layout.fillWidth: true
            Layout.margins: Lumo.Units.largeSpacing
            visible: root.bannerVisible && !root.__rail
            spacing: Lumo.Units.largeSpacing
            Lumo.Icon {
                visible: root.titleIcon.toString().length > 0
                source: root.titleIcon
                Layout.preferredWidth: Lumo.Units.iconSizes.medium
                Layout.preferredHeight: Lumo.Units.iconSizes.medium
            }
            Lumo.Heading {
                Layout.fillWidth: true
                level: 1
                text: root.title
                textFormat: Text.PlainText
                elide: Text.ElideRight
                wrapMode: Text.NoWrap
            }
        }

        ColumnLayout {
            id: topColumn
            Layout.fillWidth: true
            Layout.leftMargin: Lumo.Units.largeSpacing
            Layout.rightMargin: Lumo.Units.largeSpacing
            visible: children.length > 0 && !root.__rail
        }

        Lumo.Separator {
            Layout.fillWidth: true
            visible: banner.visible || topColumn.visible
        }

        Private.DrawerActionList {
            id: actionList
            Layout.fillWidth: true
            Layout.fillHeight: true
            actions: root.actions
            iconsOnly: root.__rail
            focus: true
            onLeafTriggered: {
                if (root.modal) {
                    root.close()
                }
                if (root.resetMenuOnTriggered) {
                    actionList.reset()
                }
            }
        }

        ColumnLayout {
            id: mainColumn
            Layout.fillWidth: true
            visible: children.length > 0 && !root.__rail
        }

        ColumnLayout {
            id: footerColumn
            Layout.fillWidth: true
            Layout.leftMargin: Lumo.Units.largeSpacing
            Layout.rightMargin: Lumo.Units.largeSpacing
            Layout.topMargin: Lumo.Units.smallSpacing
            Layout.bottomMargin: Lumo.Units.largeSpacing
            visible: children.length > 0 && !root.__rail
        }

        Private.ToolButton {
            objectName: "collapseButton"
            Layout.alignment: root.__rail ? Qt.AlignHCenter : Qt.AlignRight
            Layout.margins: Lumo.Units.smallSpacing
            visible: root.collapsible && !root.modal
            icon.name: (root.collapsed !== root.mirrored) ? "go-next" : "go-previous"
            display: QQC2.AbstractButton.IconOnly
            text: root.collapsed ? qsTr("Expand") : qsTr("Collapse")
            QQC2.ToolTip.text: text
            QQC2.ToolTip.visible: hovered
            QQC2.ToolTip.delay: Lumo.Units.toolTipDelay
            onClicked: root.collapsed = !root.collapsed
        }
    }
}

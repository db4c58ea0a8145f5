// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import org.zeq.lumorana 2.20 as Lumo
import "private" as Private

/*!
    \qmltype ActionToolBar
    \ingroup lumorana-headers
    \inqmlmodule org.zeq.lumorana
    \inherits ToolBarLayout
    \since 2.5
    \brief A row of buttons for actions; what does not fit moves into an overflow menu.

    Give it Action objects in \c actions. Each visible action becomes a flat tool button showing
    its icon and text as \l display says (only the icon for actions with
    \c DisplayHint.IconOnly). When the row is too narrow, the actions at the end move into the
    menu behind the "More Actions" button; actions with \c DisplayHint.KeepVisible stay, and
    shrink to their icon when needed, while others make room for them; actions with
    \c DisplayHint.AlwaysHide are always in the menu. An action's \c tooltip shows over its
    button when the button shows only the icon, and \c iconColor colours the icon. Actions
    with \c{visible: false} are left out of the menu.

    \snippet ActionToolBar.qml 0

    \shots ActionToolBar

    \sa Action, ApplicationHeader, AbstractApplicationHeader, ToolBarApplicationHeader,
        ApplicationHeaderStyle, ToolBarLayout, DisplayHint, NavigationTabBar, NavigationTabButton,
        ItemViewHeader, AbstractItemViewHeader, {Headers, toolbars and actions}
*/
Lumo.ToolBarLayout {
    id: root

    /*!
        How the buttons show their action while there is room for the full button:
        \c AbstractButton.TextBesideIcon (the default), \c AbstractButton.IconOnly or
        \c AbstractButton.TextOnly.
    */
    property int display: QQC2.AbstractButton.TextBesideIcon

    // An iconColor that is set goes before the action's own icon colour, which a button's
    // colour would otherwise hide.
    function __iconColor(action) {
        if (!action) {
            return "transparent"
        }
        if (action.iconColor !== undefined && action.iconColor.a > 0) {
            return action.iconColor
        }
        return action.icon !== undefined && action.icon !== null ? action.icon.color : "transparent"
    }

    spacing: Lumo.Units.smallSpacing
    heightMode: Lumo.ToolBarLayout.ConstrainIfLarger

    fullDelegate: Component {
        Private.ToolButton {
            readonly property QtObject lumoAction: Lumo.ToolBarLayout.action
            action: lumoAction instanceof QQC2.Action ? lumoAction : null
            display: root.display
            icon.color: root.__iconColor(lumoAction)
            QQC2.ToolTip.text: lumoAction && lumoAction.tooltip !== undefined ? lumoAction.tooltip : ""
            QQC2.ToolTip.visible: hovered && QQC2.ToolTip.text.length > 0 && display === QQC2.AbstractButton.IconOnly
            QQC2.ToolTip.delay: Lumo.Units.toolTipDelay
        }
    }

    iconDelegate: Component {
        Private.ToolButton {
            readonly property QtObject lumoAction: Lumo.ToolBarLayout.action
            action: lumoAction instanceof QQC2.Action ? lumoAction : null
            display: QQC2.AbstractButton.IconOnly
            icon.color: root.__iconColor(lumoAction)
            QQC2.ToolTip.text: lumoAction ? (lumoAction.tooltip !== undefined ? lumoAction.tooltip : lumoAction.text) : ""
            QQC2.ToolTip.visible: hovered && QQC2.ToolTip.text.length > 0
            QQC2.ToolTip.delay: Lumo.Units.toolTipDelay
        }
    }

    moreButton: Component {
        Private.ToolButton {
            id: more
            icon.name: "overflow-menu"
            display: QQC2.AbstractButton.IconOnly
            text: qsTr("More Actions")
            checkable: true
            checked: menu.visible
            onClicked: menu.open()
            QQC2.ToolTip.text: text
            QQC2.ToolTip.visible: hovered
            QQC2.ToolTip.delay: Lumo.Units.toolTipDelay

            Private.Menu {
                id: menu
                y: more.height
                x: more.width - width

                Instantiator {
                    model: root.hiddenActions
                    delegate: Private.MenuItem {
                        action: modelData instanceof QQC2.Action ? modelData : null
                        visible: modelData && modelData.visible !== false
                        height: visible ? implicitHeight : 0
                    }
                    onObjectAdded: (index, object) => menu.insertItem(index, object)
                    onObjectRemoved: (index, object) => menu.removeItem(object)
                }
            }
        }
    }
}

// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Window 2.15
import QtQuick.Templates 2.15 as T
import org.zeq.lumorana 2.20 as Lumo
import "private" as Private

/*!
    \qmltype NavigationTabBar
    \ingroup lumorana-headers
    \inqmlmodule org.zeq.lumorana
    \since 2.19
    \brief A bar of the application's main destinations, at the bottom of a phone's window.

    A tab bar (it keeps the TabBar API: \c currentIndex, \c currentItem, \c position, \c count)
    whose buttons share its width, less the \c spacing between them. Give it \l actions, one NavigationTabButton is made per
    action and triggers it (of checkable actions, only the checked button's stays checked); or give it NavigationTabButton children. Exactly one button is
    checked at a time, whether chosen by a click, by touch or with the arrow keys. In a narrow
    window each button shows its icon above its text; on a wide one beside it, and the buttons
    gather in the middle of the bar.

    \snippet NavigationTabBar.qml 0

    \shots NavigationTabBar

    \sa Action, ApplicationHeader, AbstractApplicationHeader, ToolBarApplicationHeader,
        ApplicationHeaderStyle, ActionToolBar, ToolBarLayout, DisplayHint, NavigationTabButton,
        ItemViewHeader, AbstractItemViewHeader, {Headers, toolbars and actions}
*/
T.TabBar {
    id: control

    /*!
        \qmlproperty list<Action> NavigationTabBar::actions
        Actions, one button each, in order. A click or an arrow key on a button triggers its
        action; a checkable action that becomes checked (say, by following what is shown)
        checks its button.
    */
    property list<QtObject> actions

    /*!
        The widest a button grows on a wide window.
    */
    property real maximumButtonWidth: Lumo.Units.gridUnit * 10

    readonly property bool __wide: Private.Style.isWide(Window.window)
    // The buttons share the width; wide bars keep them at a readable width, centred. Each
    // NavigationTabButton takes this width itself, so the bar needs no second layout pass.
    readonly property int __shownCount: {
        let shown = 0
        for (let i = 0; i < contentChildren.length; ++i) {
            if (contentChildren[i].visible) {
                ++shown
            }
        }
        return shown
    }
    // The spacing comes out of the width the buttons share. The list puts it beside hidden
    // buttons too, so every button counts.
    readonly property real __gaps: contentChildren.length > 1 ? spacing * (contentChildren.length - 1) : 0
    readonly property real __share: __shownCount > 0 ? Math.max(0, width - __gaps) / __shownCount : 0
    readonly property real __buttonWidth: __wide ? Math.min(maximumButtonWidth, __share) : __share
    readonly property real __sidePadding: __shownCount > 0 ? Math.max(0, (width - __gaps - __shownCount * __buttonWidth) / 2) : 0

    /*!
        Moves the choice to the next (\a step 1) or previous (\a step -1) enabled button, checks
        and focuses it and activates it as a click would.
    */
    function moveCurrent(step) {
        for (let i = currentIndex + step; i >= 0 && i < count; i += step) {
            const button = itemAt(i)
            if (button && button.enabled && button.visible) {
                button.checked = true
                button.forceActiveFocus(Qt.TabFocusReason)
                button.clicked()
                return true
            }
        }
        return false
    }

    Lumo.Theme.colorSet: Lumo.Theme.Header
    Lumo.Theme.inherit: false

    position: T.TabBar.Footer
    // From the buttons' natural widths, not from the widths the bar hands out to them.
    implicitWidth: {
        let buttons = 0
        for (let i = 0; i < contentChildren.length; ++i) {
            buttons += contentChildren[i].implicitWidth
        }
        return Math.max(implicitBackgroundWidth + leftInset + rightInset, buttons + __gaps)
    }
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding)
    spacing: 0
    padding: 0
    leftPadding: __sidePadding
    rightPadding: __sidePadding

    Accessible.role: Accessible.PageTabList
    Accessible.name: qsTr("Navigation")
    Accessible.description: qsTr("%n destinations; the arrow keys move between them", "", count)

    Keys.onLeftPressed: event => event.accepted = moveCurrent(mirrored ? 1 : -1)
    Keys.onRightPressed: event => event.accepted = moveCurrent(mirrored ? -1 : 1)

    Repeater {
        model: control.actions
        delegate: Lumo.NavigationTabButton {
            id: button
            readonly property QtObject tabAction: modelData
            // Any object may stand in the list; what it lacks is left empty.
            readonly property bool __hasIcon: tabAction !== null && tabAction.icon !== undefined && tabAction.icon !== null
            readonly property bool __canTrigger: tabAction !== null && typeof tabAction.trigger === "function"

            text: tabAction && tabAction.text !== undefined ? tabAction.text : ""
            icon.name: __hasIcon ? tabAction.icon.name : ""
            icon.source: __hasIcon ? tabAction.icon.source : ""
            icon.color: tabAction && tabAction.iconColor !== undefined && tabAction.iconColor.a > 0 ? tabAction.iconColor
                      : __hasIcon ? tabAction.icon.color : "transparent"
            enabled: !tabAction || tabAction.enabled !== false
            visible: !tabAction || tabAction.visible !== false
            Accessible.description: tabAction && tabAction.tooltip !== undefined && tabAction.tooltip !== text ? tabAction.tooltip : ""

            onClicked: {
                if (!__canTrigger) {
                    return
                }
                // Choosing the shown destination again must not uncheck a checkable action.
                if (tabAction.checkable && tabAction.checked) {
                    tabAction.triggered(button)
                } else {
                    tabAction.trigger(button)
                }
            }
            Connections {
                target: button.__canTrigger ? button.tabAction : null
                function onCheckedChanged() {
                    if (button.tabAction.checked) {
                        button.checked = true
                    }
                }
            }
            // The bar keeps one button checked; a checkable action follows its button out too,
            // so that exactly one action stays checked.
            onCheckedChanged: {
                if (!checked && __canTrigger && tabAction.checkable === true && tabAction.checked === true) {
                    tabAction.checked = false
                }
            }
            Component.onCompleted: {
                if (tabAction && tabAction.checked === true) {
                    checked = true
                }
            }
        }
    }

    contentItem: ListView {
        model: control.contentModel
        currentIndex: control.currentIndex
        spacing: control.spacing
        orientation: ListView.Horizontal
        boundsBehavior: Flickable.StopAtBounds
        flickableDirection: Flickable.AutoFlickIfNeeded
        interactive: contentWidth > width
        highlightMoveDuration: 0
    }

    background: Rectangle {
        implicitHeight: Lumo.Units.gridUnit * 2.5
        color: Lumo.Theme.backgroundColor
        // On the side that faces the content; placed by y so that it stays a line when the bar
        // moves between header and footer.
        Lumo.Separator {
            width: parent.width
            y: control.position === T.TabBar.Footer || !parent ? 0 : parent.height - height
        }
    }
}

import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import org.zeq.lumorana 2.20 as Lumo
import "." as Private

// The icons of an action text field on one side; `room` is the width the text must leave free.
// An action's button is made the first time the action shows (a clear action, say, once there
// is text), and kept.
Row {
    id: root

    property Item field
    property list<T.Action> actions
    // Every button is a square of this size.
    readonly property real buttonSize: field ? Math.min(field.height - Lumo.Units.smallSpacing * 2, Lumo.Units.iconSizes.small + Lumo.Units.smallSpacing * 2) : 0
    readonly property int __shownCount: {
        let count = 0
        for (let i = 0; i < actions.length; ++i) {
            if (actions[i].visible !== false) {
                ++count
            }
        }
        return count
    }
    // From the shown actions, not from the buttons: the text's padding is set once, instead of
    // once more for each button as it is made.
    readonly property real room: __shownCount * buttonSize

    spacing: 0

    Repeater {
        model: root.actions
        delegate: Private.KeptLoader {
            id: slot
            // The button's action, also for whoever looks for a field's buttons.
            readonly property T.Action action: modelData

            needed: action.visible !== false
            visible: needed

            sourceComponent: Private.ToolButton {
                action: slot.action
                display: T.AbstractButton.IconOnly
                focusPolicy: Qt.TabFocus
                padding: Lumo.Units.smallSpacing
                icon.width: Lumo.Units.iconSizes.small
                icon.height: Lumo.Units.iconSizes.small
                icon.color: slot.action.iconColor !== undefined && slot.action.iconColor.a > 0 ? slot.action.iconColor : Lumo.Theme.disabledTextColor
                implicitWidth: root.buttonSize
                implicitHeight: implicitWidth
                Accessible.name: slot.action.text
                Accessible.description: slot.action.tooltip !== undefined ? slot.action.tooltip : ""
            }
        }
    }
}

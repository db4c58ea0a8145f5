// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import org.zeq.lumorana 2.20 as Lumo
import "." as Private

// The icons of an action text field on one side; `room` is the width the text must leave free.
// An action's button is made the first time the action shows (a clear action, say, once there
// is text), and kept while the action is listed: a side without actions makes nothing.
Row {
    id: root

    property Item field
    property list<T.Action> actions
    // Every button is a square of this size.
    readonly property real buttonSize: field ? Math.min(field.height - Lumo.Units.smallSpacing * 2, Lumo.Units.iconSizes.small + Lumo.Units.smallSpacing * 2) : 0
    // The listed actions that show now, in their order.
    readonly property var __shown: {
        const shown = []
        for (let i = 0; i < actions.length; ++i) {
            if (actions[i].visible !== false) {
                shown.push(actions[i])
            }
        }
        return shown
    }
    // From the shown actions, not from the buttons: the text's padding is set once, instead of
    // once more for each button as it is made.
    readonly property real room: __shown.length * buttonSize

    spacing: 0

    property Component __buttonComponent: null

    on__ShownChanged: __makeButtons()
    Component.onCompleted: __makeButtons()

    // Makes the buttons newly needed, lets go of those whose action is no longer listed, and
    // keeps the rest in the list's order, which the row follows.
    function __makeButtons() {
        const listed = []
        for (let i = 0; i < actions.length; ++i) {
            listed.push(actions[i])
        }
        const buttons = []
        for (let i = 0; i < children.length; ++i) {
            if (listed.indexOf(children[i].action) >= 0) {
                buttons.push(children[i])
            } else {
                buttons.push(null)
            }
        }
        for (let i = children.length - 1; i >= 0; --i) {
            if (!buttons[i]) {
                const gone = children[i]
                gone.parent = null
                gone.destroy()
            }
        }
        const ordered = []
        for (let i = 0; i < listed.length; ++i) {
            let button = null
            for (let j = 0; j < buttons.length; ++j) {
                if (buttons[j] && buttons[j].action === listed[i]) {
                    button = buttons[j]
                    break
                }
            }
            if (!button && __shown.indexOf(listed[i]) >= 0) {
                // The button's component is looked up by the first button a row makes: a side
                // without actions holds none.
                if (!__buttonComponent) {
                    __buttonComponent = Qt.createComponent("FieldButton.qml")
                }
                button = __buttonComponent.createObject(root, { action: listed[i], row: root })
            }
            if (button) {
                ordered.push(button)
            }
        }
        // A button made for an action listed before others that showed first goes to its place:
        // the row follows the order of its children. Rare, so all are placed anew then.
        let inOrder = true
        for (let i = 0; i < ordered.length; ++i) {
            inOrder = inOrder && children[i] === ordered[i]
        }
        if (!inOrder) {
            for (let i = 0; i < ordered.length; ++i) {
                ordered[i].parent = null
                ordered[i].parent = root
            }
        }
    }
}

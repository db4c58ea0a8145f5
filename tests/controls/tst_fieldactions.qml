// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtTest 1.15
import org.zeq.lumorana 2.20 as Lumo

// A field's action buttons: made the first time their action shows and kept, in the order the
// actions are listed whatever order they show in, gone with their action, and the text's padding
// right from the start.
TestCase {
    id: testCase
    name: "FieldActions"
    width: 400
    height: 200
    visible: true
    when: windowShown

    Component {
        id: fieldComponent
        Lumo.ActionTextField {
            width: 300
            property alias first: first
            property alias second: second
            rightActions: [
                Lumo.Action { id: first; objectName: "first"; icon.name: "edit-find"; text: "First"; visible: false },
                Lumo.Action { id: second; objectName: "second"; icon.name: "edit-clear"; text: "Second" }
            ]
        }
    }
    Component {
        id: plainComponent
        Lumo.ActionTextField { width: 300 }
    }

    // The actions of the side's buttons in the row's order, and which of them show.
    function buttons(field) {
        const row = findChild(field, "rightActions")
        const names = []
        for (let i = 0; i < row.children.length; ++i) {
            const button = row.children[i]
            names.push(button.action.objectName + (button.visible ? "" : " (hidden)"))
        }
        return names.join(", ")
    }

    function test_buttonsAreMadeWhenTheirActionShows() {
        const field = createTemporaryObject(fieldComponent, testCase)
        verify(field)
        // The hidden action has no button yet, and takes no room.
        compare(buttons(field), "second")
        const room = field.rightPadding - field.leftPadding
        verify(room > 0)
        // Shown later, the first action's button still comes first; the padding follows at once.
        field.first.visible = true
        compare(buttons(field), "first, second")
        verify(field.rightPadding - field.leftPadding > room)
        // Hidden again, the button is kept.
        field.first.visible = false
        compare(buttons(field), "first (hidden), second")
        compare(field.rightPadding - field.leftPadding, room)
        // An action taken off the list takes its button along.
        field.rightActions = [field.second]
        compare(buttons(field), "second")
        compare(field.rightPadding - field.leftPadding, room)
        field.rightActions = []
        compare(buttons(field), "")
        compare(field.rightPadding, field.leftPadding)
    }

    function test_aSideWithoutActionsMakesNothing() {
        const field = createTemporaryObject(plainComponent, testCase)
        verify(field)
        compare(findChild(field, "rightActions").children.length, 0)
        compare(findChild(field, "leftActions").children.length, 0)
        compare(field.rightPadding, field.leftPadding)
    }
}

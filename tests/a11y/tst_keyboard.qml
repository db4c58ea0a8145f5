// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Window 2.15
import QtQuick.Controls 2.15 as QQC2
import QtTest 1.15
import org.zeq.lumorana 2.20 as Lumo

// A keyboard user moves through a list with Tab and the arrow keys: the list is one Tab stop,
// the arrows move between its rows and the focused row stays in sight.
Item {
    id: scene
    width: 400
    height: 300

    Component {
        id: listScene
        Column {
            property alias list: list
            property alias before: before
            property alias after: after
            width: scene.width
            QQC2.Button { id: before; text: "Before" }
            ListView {
                id: list
                width: parent.width
                height: 200
                clip: true
                model: 40
                delegate: Lumo.BasicListItem {
                    width: ListView.view.width
                    label: "Row " + index
                }
            }
            QQC2.Button { id: after; text: "After" }
        }
    }
    // A row that a recycler holds is no delegate itself, yet it is kept in sight the same way.
    Component {
        id: recycledScene
        Column {
            property alias list: list
            property alias before: before
            width: scene.width
            QQC2.Button { id: before; text: "Before" }
            ListView {
                id: list
                width: parent.width
                height: 200
                clip: true
                activeFocusOnTab: true
                model: 400
                delegate: Lumo.DelegateRecycler {
                    width: ListView.view.width
                    sourceComponent: recycledRow
                }
                Component.onCompleted: positionViewAtIndex(300, ListView.Beginning)
            }
        }
    }

    Component {
        id: promptScene
        Item {
            property alias prompt: prompt
            property alias opener: opener
            anchors.fill: parent
            QQC2.Button { id: opener; text: "Open" }
            Lumo.PromptDialog {
                id: prompt
                parent: scene
                title: "Delete the album?"
                text: "It goes to the wastebasket."
                standardButtons: QQC2.Dialog.Ok | QQC2.Dialog.Cancel
                customFooterActions: [ Lumo.Action { text: "Keep a copy" } ]
            }
        }
    }
    Component {
        id: recycledRow
        Lumo.BasicListItem { label: "Row " + index }
    }

    TestCase {
        name: "ListKeyboard"
        when: windowShown

        function inSight(list, row) {
            const top = row.mapToItem(list, 0, 0).y
            return top >= -0.5 && top + row.height <= list.height + 0.5
        }

        function test_oneTabStop() {
            const root = createTemporaryObject(listScene, scene)
            root.before.forceActiveFocus()
            keyClick(Qt.Key_Tab)
            const row = root.list.currentItem
            verify(row && row.activeFocus, "Tab goes into the list, to its current row")
            compare(root.list.currentIndex, 0)
            keyClick(Qt.Key_Tab)
            verify(root.after.activeFocus, "the next Tab leaves the list: its rows are not Tab stops each")
            keyClick(Qt.Key_Backtab)
            verify(root.list.currentItem.activeFocus, "Shift+Tab comes back to the row it left")
        }

        function test_arrowsKeepTheRowInSight_data() {
            return [{ tag: "a little", steps: 3 }, { tag: "past the bottom", steps: 25 }, { tag: "to the end", steps: 60 }]
        }
        function test_arrowsKeepTheRowInSight(data) {
            const root = createTemporaryObject(listScene, scene)
            root.before.forceActiveFocus()
            keyClick(Qt.Key_Tab)
            for (let i = 0; i < data.steps; ++i) {
                keyClick(Qt.Key_Down)
            }
            const expected = Math.min(data.steps, root.list.count - 1)
            compare(root.list.currentIndex, expected)
            const row = root.list.currentItem
            verify(row.activeFocus)
            tryVerify(function() { return inSight(root.list, row) }, 5000, "the focused row is in sight")
            compare(row.background.border.width, 1, "and its focus is drawn")
        }

        // Tab walks a dialog's buttons in the order they are drawn, and closing the dialog hands
        // the focus back to the button that opened it.
        function test_promptTabOrder() {
            const root = createTemporaryObject(promptScene, scene)
            root.opener.forceActiveFocus()
            root.prompt.open()
            tryVerify(function() { return root.prompt.opened })
            const box = root.prompt.footer
            const drawn = []
            for (let i = 0; i < box.contentModel.count; ++i) {
                drawn.push(box.contentModel.get(i))
            }
            compare(drawn.length, 3)
            drawn.sort(function(a, b) { return a.mapToItem(null, 0, 0).x - b.mapToItem(null, 0, 0).x })
            drawn[0].forceActiveFocus(Qt.TabFocusReason)
            const visited = [drawn[0].text]
            for (let step = 1; step < drawn.length; ++step) {
                keyClick(Qt.Key_Tab)
                visited.push(scene.Window.window.activeFocusItem.text)
            }
            compare(visited, drawn.map(function(button) { return button.text }))
            keyClick(Qt.Key_Escape)
            tryVerify(function() { return !root.prompt.visible })
            verify(root.opener.activeFocus, "the focus is back on the opener")
        }

        function test_recycledRowComesIntoSight() {
            const root = createTemporaryObject(recycledScene, scene)
            waitForRendering(root)
            root.before.forceActiveFocus()
            keyClick(Qt.Key_Tab)
            // The view's current row, the first, had long scrolled away.
            const holder = root.list.currentItem
            verify(holder)
            tryVerify(function() { return inSight(root.list, holder) }, 5000, "the focused row is scrolled into sight")
        }
    }
}

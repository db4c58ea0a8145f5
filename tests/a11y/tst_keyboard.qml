import QtQuick 2.15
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

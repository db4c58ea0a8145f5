// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtTest 1.15
import org.zeq.lumorana 2.20 as Lumo

Item {
    id: scene
    width: 400
    height: 600

    Component {
        id: reorderList
        ListView {
            id: view
            width: scene.width
            height: 300
            property var moves: []
            property int drops: 0
            model: ListModel {
                Component.onCompleted: {
                    for (let i = 0; i < 30; ++i) {
                        append({ name: "Row " + i })
                    }
                }
            }
            delegate: Lumo.BasicListItem {
                id: row
                width: view.width
                height: 40
                label: model.name
                property alias handle: grip
                leading: Lumo.ListItemDragHandle {
                    id: grip
                    listItem: row
                    listView: view
                    onMoveRequested: (oldIndex, newIndex) => {
                        view.moves.push([oldIndex, newIndex])
                        view.model.move(oldIndex, newIndex, 1)
                    }
                    onDropped: view.drops += 1
                }
            }
        }
    }

    Component {
        id: headerList
        ListView {
            id: view
            width: scene.width
            height: 400
            model: 50
            header: Lumo.ItemViewHeader {
                title: "Header"
                maximumHeight: 160
                minimumHeight: 50
            }
            delegate: Rectangle {
                width: view.width
                height: 40
                color: index % 2 ? "#ff0000" : "#00ff00"
            }
        }
    }

    TestCase {
        name: "DragAndHeaders"
        when: windowShown

        function names(view) {
            const result = []
            for (let i = 0; i < 4; ++i) {
                result.push(view.model.get(i).name)
            }
            return result
        }

        // Dragging row 0 down over rows 1 and 2 moves it twice, in order, and drops it once.
        function test_dragOverTwoRows_data() {
            return [ { tag: "mouse", touch: false }, { tag: "touch", touch: true } ]
        }
        function test_dragOverTwoRows(data) {
            const view = createTemporaryObject(reorderList, scene)
            tryVerify(function() { return view.itemAtIndex(0) !== null })
            waitForRendering(view)
            const handle = view.itemAtIndex(0).handle
            verify(handle)
            const start = handle.mapToItem(view, handle.width / 2, handle.height / 2)
            // Into the third row, in small steps as a hand moves.
            const end = start.y + 85
            if (data.touch) {
                let touch = touchEvent(view)
                touch.press(0, view, start.x, start.y).commit()
                for (let y = start.y + 5; y <= end; y += 5) {
                    touch.move(0, view, start.x, y).commit()
                }
                verify(handle.dragging)
                touch.release(0, view, start.x, end).commit()
            } else {
                mousePress(view, start.x, start.y)
                for (let y = start.y + 5; y <= end; y += 5) {
                    mouseMove(view, start.x, y)
                }
                verify(handle.dragging)
                mouseRelease(view, start.x, end)
            }
            compare(JSON.stringify(view.moves), JSON.stringify([[0, 1], [1, 2]]))
            compare(view.drops, 1)
            verify(!handle.dragging)
            compare(names(view), ["Row 1", "Row 2", "Row 0", "Row 3"])
            // The view did not scroll: the handle kept the drag from becoming a flick.
            compare(view.contentY, view.originY)
        }

        // Up and Down on a focused handle move its row one place at a time, within the list.
        function test_keyboardMoves() {
            const view = createTemporaryObject(reorderList, scene)
            tryVerify(function() { return view.itemAtIndex(0) !== null })
            waitForRendering(view)
            const handle = view.itemAtIndex(0).handle
            handle.forceActiveFocus()
            keyClick(Qt.Key_Up)
            compare(view.moves.length, 0)
            keyClick(Qt.Key_Down)
            keyClick(Qt.Key_Down)
            compare(JSON.stringify(view.moves), JSON.stringify([[0, 1], [1, 2]]))
            compare(view.drops, 2)
            compare(names(view), ["Row 1", "Row 2", "Row 0", "Row 3"])
            verify(handle.activeFocus)
            keyClick(Qt.Key_Up)
            compare(names(view), ["Row 1", "Row 0", "Row 2", "Row 3"])
        }

        // Held near the bottom edge, the view scrolls by itself and the row travels with it.
        function test_autoScrollNearEdge() {
            const view = createTemporaryObject(reorderList, scene)
            tryVerify(function() { return view.itemAtIndex(0) !== null })
            waitForRendering(view)
            const handle = view.itemAtIndex(0).handle
            const start = handle.mapToItem(view, handle.width / 2, handle.height / 2)
            mousePress(view, start.x, start.y)
            for (let y = start.y + 10; y <= view.height - 5; y += 10) {
                mouseMove(view, start.x, y)
            }
            // The scroll runs from a timer: a busy machine gets more time, never a lower bar.
            tryVerify(function() { return view.contentY > view.originY + 100 }, 30000)
            mouseRelease(view, start.x, view.height - 5)
            verify(view.moves.length > 8)
            // Every move continued from where the last one left the row.
            for (let i = 1; i < view.moves.length; ++i) {
                compare(view.moves[i][0], view.moves[i - 1][1])
            }
            compare(view.model.get(view.moves[view.moves.length - 1][1]).name, "Row 0")
            compare(view.drops, 1)
        }

        // The header starts at its maximum height, shrinks as the view scrolls, then stays at
        // the top at its minimum height, drawn over the rows.
        function test_headerShrinksAndSticks() {
            const view = createTemporaryObject(headerList, scene)
            waitForRendering(view)
            const header = view.headerItem
            verify(header)
            compare(header.view, view)
            compare(header.bar.height, 160)
            compare(header.progress, 0)
            const table = [ { scroll: 50, height: 110 }, { scroll: 110, height: 50 }, { scroll: 600, height: 50 } ]
            for (let i = 0; i < table.length; ++i) {
                // Placed exactly; test_headerFollowsFlick scrolls by real input.
                view.contentY = view.originY
                const target = view.originY + table[i].scroll
                view.contentY = target
                waitForRendering(view)
                compare(header.bar.height, table[i].height, "scrolled " + table[i].scroll)
                const top = header.bar.mapToItem(view, 0, 0)
                compare(top.y, 0, "bar at the view's top after " + table[i].scroll)
            }
            compare(header.progress, 1)
            // The bar covers the rows under it: the view's top shows the header, not a row.
            const image = grabImage(view)
            const theme = header.Lumo.Theme
            verify(Qt.colorEqual(image.pixel(view.width - 2, 5), theme.backgroundColor))
            verify(Qt.colorEqual(image.pixel(view.width - 2, 45), theme.backgroundColor))
            const below = image.pixel(view.width - 2, 70)
            verify(Qt.colorEqual(below, "#ff0000") || Qt.colorEqual(below, "#00ff00"))
        }

        function test_headerFollowsFlick() {
            const view = createTemporaryObject(headerList, scene)
            waitForRendering(view)
            const header = view.headerItem
            mouseDrag(view, view.width / 2, 300, 0, -80, Qt.LeftButton, Qt.NoModifier, 50)
            tryVerify(function() { return !view.moving })
            const scrolled = view.contentY - view.originY
            verify(scrolled > 0)
            fuzzyCompare(header.bar.height, Math.max(50, 160 - scrolled), 1)
        }
    }
}

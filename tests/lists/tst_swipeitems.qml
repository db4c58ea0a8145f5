// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import QtTest 1.15
import org.zeq.lumorana 2.20 as Lumo

// Swipe rows as a SwipeDelegate's user knows them: the application's own swipe sides, what the
// row clips while swiped, what it reserves for its buttons and the keys that fold it.
Item {
    id: scene
    width: 400
    height: 600

    Component {
        id: appSide
        Rectangle {
            objectName: "appSide"
            width: parent ? parent.width : 0
            height: parent ? parent.height : 0
            color: "red"
        }
    }

    // A row in a frame of its own colour, with room around it.
    Component {
        id: framed
        Rectangle {
            width: 400
            height: 100
            color: "#00ff00"
            property int escapes: 0
            property alias row: row
            Keys.onEscapePressed: escapes += 1
            Lumo.SwipeListItem {
                id: row
                x: 50
                y: 20
                width: 300
                text: "Row"
                actions: [
                    Lumo.Action { icon.name: "edit-delete"; text: "Delete" },
                    Lumo.Action { icon.name: "edit-copy"; text: "Share" }
                ]
            }
        }
    }

    TestCase {
        name: "SwipeItems"
        when: windowShown

        function findChild(item, test) {
            if (!item) {
                return null
            }
            for (let i = 0; i < item.children.length; ++i) {
                const child = item.children[i]
                if (test(child)) {
                    return child
                }
                const found = findChild(child, test)
                if (found) {
                    return found
                }
            }
            return null
        }
        function buttonFor(item, text) {
            return findChild(item, function(c) { return typeof c.clicked === "function" && c.text === text && c.visible })
        }
        // A row declared as an application writes it, with extra lines in its body.
        function makeRow(type, body, withoutActions) {
            const component = Qt.createQmlObject("import QtQuick 2.15; import org.zeq.lumorana 2.20 as Lumo; Component { Lumo." + type + " {"
                                                 + " width: 300; text: 'Row'; __touch: true;"
                                                 + (withoutActions ? "" : " actions: [ Lumo.Action { icon.name: 'edit-delete'; text: 'Delete' } ]\n")
                                                 + " " + body + " } }", scene)
            const row = createTemporaryObject(component, scene)
            verify(row)
            return row
        }

        function init() {
            mouseMove(scene, scene.width - 1, scene.height - 1)
        }

        // The sides an application gives stay, whether given at creation or later, and survive
        // opening and closing; the row's actions stay within reach as buttons. A swipe with a
        // side refuses "behind" (on Qt's SwipeDelegate too), and a row with actions has one, so
        // "behind" comes later only to a row without actions.
        function test_applicationSides_data() {
            const rows = []
            for (const type of ["SwipeListItem", "SwipeListItem2"]) {
                for (const side of ["left", "right", "behind"]) {
                    for (const late of [false, true]) {
                        rows.push({ tag: type + " " + side + (late ? " later" : " at creation"), type: type, side: side, late: late })
                    }
                }
            }
            return rows
        }
        function test_applicationSides(data) {
            const inline = "Component { Rectangle { objectName: 'appSide'; width: parent ? parent.width : 0; height: parent ? parent.height : 0; color: 'red' } }"
            const bare = data.late && data.side === "behind"
            const row = makeRow(data.type, data.late ? "" : "swipe." + data.side + ": " + inline, bare)
            waitForRendering(row)
            if (data.late) {
                row.swipe[data.side] = appSide
            }
            const given = row.swipe[data.side]
            verify(given !== null, "the given side is kept")
            for (const other of ["left", "right", "behind"]) {
                if (other !== data.side) {
                    compare(row.swipe[other], null, other + " stays empty")
                }
            }
            // Twice: closing must not put the row's own backdrop back.
            for (let round = 0; round < 2; ++round) {
                row.swipe.open(data.side === "left" ? QQC2.SwipeDelegate.Left : QQC2.SwipeDelegate.Right)
                tryCompare(row.swipe, "complete", true)
                const shown = data.side === "left" ? row.swipe.leftItem : data.side === "right" ? row.swipe.rightItem : row.swipe.behindItem
                verify(shown)
                compare(shown.objectName, "appSide")
                verify(!buttonFor(findChild(row, function(c) { return c.objectName === "swipeActions" }), "Delete"),
                       "the row's own revealed buttons stay away from the application's side")
                row.swipe.close()
                tryCompare(row.swipe, "position", 0)
                compare(row.swipe[data.side], given)
            }
            if (!bare) {
                verify(buttonFor(row, "Delete"), "the actions show as buttons")
            }
        }

        // Swiped open, the row's content stays inside the row: the frame's margins keep their
        // colour on the side the content slides to.
        function test_swipeStaysInsideRow_data() {
            return [ { tag: "left to right", mirrored: false }, { tag: "right to left", mirrored: true } ]
        }
        function test_swipeStaysInsideRow(data) {
            const frame = createTemporaryObject(framed, scene)
            const row = frame.row
            row.__touch = true
            row.LayoutMirroring.enabled = data.mirrored
            tryVerify(function() { return (data.mirrored ? row.swipe.left : row.swipe.right) !== null })
            row.swipe.open(data.mirrored ? QQC2.SwipeDelegate.Left : QQC2.SwipeDelegate.Right)
            tryCompare(row.swipe, "complete", true)
            verify(Math.abs(row.background.x) > 10, "the content has moved")
            waitForRendering(frame)
            const image = grabImage(frame)
            const y = row.y + row.height / 2
            const from = data.mirrored ? row.x + row.width : 0
            const to = data.mirrored ? frame.width : row.x
            for (let x = from; x < to; ++x) {
                verify(Qt.colorEqual(image.pixel(x, y), "#00ff00"), "margin pixel " + x + " is " + image.pixel(x, y))
            }
            // At rest nothing is clipped, so the row costs what an unclipped one does.
            row.swipe.close()
            tryCompare(row.swipe, "position", 0)
            verify(!row.clip)
        }

        // On a desktop the hidden hover buttons leave the text the whole row; shown, they get
        // their room beside it.
        function test_hiddenButtonsTakeNoRoom() {
            const frame = createTemporaryObject(framed, scene)
            const row = frame.row
            row.__touch = false
            waitForRendering(frame)
            const del = buttonFor(row, "Delete")
            verify(del)
            tryCompare(del.parent, "opacity", 0)
            compare(row.contentItem.x + row.contentItem.width, row.width - Lumo.Units.largeSpacing)
            mouseMove(row, row.width / 4, row.height / 2)
            tryCompare(del.parent, "opacity", 1)
            verify(row.contentItem.x + row.contentItem.width <= del.parent.x)
            mouseMove(scene, scene.width - 1, scene.height - 1)
            tryCompare(del.parent, "opacity", 0)
            compare(row.contentItem.x + row.contentItem.width, row.width - Lumo.Units.largeSpacing)
            row.alwaysVisibleActions = true
            verify(row.contentItem.x + row.contentItem.width <= del.parent.x)
        }

        // Escape folds an open row; on a closed one it goes on to whatever is around the row.
        function test_escapeFoldsRow() {
            const frame = createTemporaryObject(framed, scene)
            const row = frame.row
            row.__touch = true
            tryVerify(function() { return row.swipe.right !== null })
            row.forceActiveFocus()
            row.swipe.open(QQC2.SwipeDelegate.Right)
            tryCompare(row.swipe, "complete", true)
            keyClick(Qt.Key_Escape)
            tryCompare(row.swipe, "position", 0)
            compare(frame.escapes, 0)
            keyClick(Qt.Key_Escape)
            compare(frame.escapes, 1)
        }

        function buttonCount(item) {
            let count = 0
            for (let i = 0; i < item.children.length; ++i) {
                const child = item.children[i]
                count += (typeof child.clicked === "function" ? 1 : 0) + buttonCount(child)
            }
            return count
        }

        // A row makes what it shows: the hover buttons on a desktop, the handle on a touch
        // screen, and the revealed buttons once a swipe first needs them (the rounded rows make
        // their named ones at once, for the height they give the row). Made, they stay.
        function test_madeOnFirstNeed_data() {
            return [
                { tag: "SwipeListItem, desktop", type: "SwipeListItem", touch: false, before: 2 },
                { tag: "SwipeListItem, touch", type: "SwipeListItem", touch: true, before: 1 },
                { tag: "SwipeListItem2, desktop", type: "SwipeListItem2", touch: false, before: 4 },
                { tag: "SwipeListItem2, touch", type: "SwipeListItem2", touch: true, before: 3 }
            ]
        }
        function test_madeOnFirstNeed(data) {
            const row = makeRow(data.type, "actions: [ Lumo.Action { icon.name: 'edit-delete'; text: 'Delete' },"
                                + " Lumo.Action { icon.name: 'edit-copy'; text: 'Share' } ]", true)
            row.__touch = data.touch
            waitForRendering(row)
            compare(buttonCount(row), data.before)
            const shown = data.type === "SwipeListItem2" ? data.before : data.before + 2
            row.swipe.open(QQC2.SwipeDelegate.Right)
            tryCompare(row.swipe, "complete", true)
            compare(buttonCount(row), shown)
            verify(buttonFor(findChild(row, function(c) { return c.objectName === "swipeActions" }), "Share"))
            row.swipe.close()
            tryCompare(row.swipe, "position", 0)
            compare(buttonCount(row), shown)
        }

        // Once the application takes its sides away, the row reveals its actions again.
        function test_sidesGivenBack() {
            const row = makeRow("SwipeListItem", "swipe.right: Component { Rectangle { color: 'red' } }")
            waitForRendering(row)
            row.swipe.right = null
            tryVerify(function() { return row.swipe.right !== null })
            row.swipe.open(QQC2.SwipeDelegate.Right)
            tryCompare(row.swipe, "complete", true)
            verify(buttonFor(findChild(row, function(c) { return c.objectName === "swipeActions" }), "Delete"))
        }
    }
}

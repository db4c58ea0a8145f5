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

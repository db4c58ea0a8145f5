// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import QtTest 1.15
import org.zeq.lumorana 2.20 as Lumo

Item {
    id: scene
    width: 400
    height: 600

    Component {
        id: swipeRow
        Lumo.SwipeListItem {
            id: one
            width: scene.width
            text: "Row"
            property int deletes: 0
            property int shares: 0
            actions: [
                Lumo.Action { icon.name: "edit-delete"; text: "Delete"; onTriggered: one.deletes += 1 },
                Lumo.Action { icon.name: "edit-copy"; text: "Share"; onTriggered: one.shares += 1 },
                Lumo.Action { icon.name: "favorite"; text: "Hidden"; visible: false }
            ]
        }
    }
    Component {
        id: swipeRow2
        Lumo.SwipeListItem2 {
            id: two
            width: scene.width
            text: "Row"
            property int deletes: 0
            property int shares: 0
            actions: [
                Lumo.Action { icon.name: "edit-delete"; text: "Delete"; onTriggered: two.deletes += 1 },
                Lumo.Action { icon.name: "edit-copy"; text: "Share"; onTriggered: two.shares += 1 },
                Lumo.Action { icon.name: "favorite"; text: "Hidden"; visible: false }
            ]
        }
    }
    Component {
        id: checkRow
        Lumo.CheckableListItem {
            width: scene.width
            label: "Check me"
            property bool stored: false
            checked: stored
            onToggled: stored = checked
        }
    }
    Component {
        id: basicRows
        Column {
            width: scene.width
            property alias plain: plain
            property alias reserved: reserved
            property alias withSubtitle: withSubtitle
            property alias reservedSubtitle: reservedSubtitle
            property alias ends: ends
            Lumo.BasicListItem { id: plain; width: parent.width; label: "Plain" }
            Lumo.BasicListItem { id: reserved; width: parent.width; label: "Reserved"; reserveSpaceForIcon: true }
            Lumo.BasicListItem { id: withSubtitle; width: parent.width; label: "Two lines"; subtitle: "More"; icon.name: "favorite" }
            Lumo.BasicListItem { id: reservedSubtitle; width: parent.width; label: "One line"; icon.name: "favorite"; reserveSpaceForSubtitle: true }
            Lumo.BasicListItem {
                id: ends
                width: parent.width
                label: "Ends"
                leading: Rectangle { objectName: "lead"; implicitWidth: 12; implicitHeight: 12; color: "red" }
                trailing: Rectangle { objectName: "trail"; implicitWidth: 20; implicitHeight: 10; color: "blue" }
            }
        }
    }
    Component {
        id: stateRows
        ListView {
            width: scene.width
            height: 300
            model: 4
            delegate: Lumo.AbstractListItem {
                width: ListView.view.width
                text: "Row " + index
                alternatingBackground: true
                highlighted: index === 2
                checkable: true
                checked: index === 3
                separatorVisible: false
            }
        }
    }

    Component {
        id: sectionHeader
        Lumo.ListSectionHeader { width: scene.width; label: "Section" }
    }

    TestCase {
        name: "ListItems"
        when: windowShown

        // A child of item (depth first) for which test(child) holds.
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

        function init() {
            // Away from the rows, so nothing starts hovered.
            mouseMove(scene, scene.width - 1, scene.height - 1)
        }

        function test_touchSwipeRevealsActions_data() {
            return [ { tag: "SwipeListItem", component: swipeRow }, { tag: "SwipeListItem2", component: swipeRow2 } ]
        }
        function test_touchSwipeRevealsActions(data) {
            const row = createTemporaryObject(data.component, scene)
            verify(row)
            waitForRendering(row)
            compare(row.swipe.position, 0)
            const y = row.height / 2
            const touch = touchEvent(row)
            touch.press(0, row, row.width / 2, y).commit()
            for (let x = row.width / 2 - 20; x >= 20; x -= 20) {
                touch.move(0, row, x, y).commit()
            }
            touch.release(0, row, 20, y).commit()
            tryCompare(row.swipe, "complete", true)
            verify(row.actionsVisible)
            // The revealed actions are the visible ones.
            const revealed = row.swipe.rightItem
            verify(revealed)
            const swipeActions = findChild(row, function(c) { return c.objectName === "swipeActions" })
            verify(swipeActions)
            verify(!buttonFor(swipeActions, "Hidden"))
            const share = buttonFor(swipeActions, "Share")
            verify(share)
            const centre = share.mapToItem(row, share.width / 2, share.height / 2)
            const tap = touchEvent(row)
            tap.press(0, row, centre.x, centre.y).commit()
            tap.release(0, row, centre.x, centre.y).commit()
            compare(row.shares, 1)
            compare(row.deletes, 0)
            tryCompare(row.swipe, "position", 0)
            compare(row.shares, 1)
        }

        // On a touch screen the handle at the row's end opens the swipe and closes it again.
        function test_touchHandleOpensAndCloses() {
            const row = createTemporaryObject(swipeRow, scene, { __touch: true })
            waitForRendering(row)
            const handle = buttonFor(row, "Actions")
            verify(handle)
            // Touch rows have no inline buttons.
            verify(!buttonFor(row, "Delete"))
            const tapHandle = function() {
                const c = handle.mapToItem(row, handle.width / 2, handle.height / 2)
                const touch = touchEvent(row)
                touch.press(0, row, c.x, c.y).commit()
                touch.release(0, row, c.x, c.y).commit()
            }
            tapHandle()
            tryCompare(row.swipe, "complete", true)
            compare(row.swipe.position, -1)
            tapHandle()
            tryCompare(row.swipe, "position", 0)
            compare(row.deletes + row.shares, 0)
        }

        // Right to left, the actions wait at the left end and a swipe to the right reveals them.
        function test_mirroredSwipe() {
            const row = createTemporaryObject(swipeRow, scene, { "LayoutMirroring.enabled": true })
            waitForRendering(row)
            verify(row.mirrored)
            const touch = touchEvent(row)
            const y = row.height / 2
            touch.press(0, row, row.width / 2, y).commit()
            for (let x = row.width / 2 + 20; x <= row.width - 20; x += 20) {
                touch.move(0, row, x, y).commit()
            }
            touch.release(0, row, row.width - 20, y).commit()
            tryCompare(row.swipe, "complete", true)
            compare(row.swipe.position, 1)
            const revealed = row.swipe.leftItem
            verify(revealed)
            const del = buttonFor(findChild(row, function(c) { return c.objectName === "swipeActions" }), "Delete")
            verify(del)
            verify(del.mapToItem(row, 0, 0).x < row.width / 2)
        }

        // The rounded rows name each revealed action under its icon.
        function test_revealedActionsNamedUnderIcons() {
            const row = createTemporaryObject(swipeRow2, scene, { __touch: true })
            waitForRendering(row)
            row.swipe.open(QQC2.SwipeDelegate.Right)
            tryCompare(row.swipe, "complete", true)
            const share = buttonFor(findChild(row, function(c) { return c.objectName === "swipeActions" }), "Share")
            verify(share)
            const icon = findChild(share.contentItem, function(c) { return c instanceof Lumo.Icon && c.visible })
            const name = findChild(share.contentItem, function(c) { return c.text === "Share" && c.visible })
            verify(icon && name)
            const iconBox = icon.mapToItem(share, 0, 0)
            const nameBox = name.mapToItem(share, 0, 0)
            verify(nameBox.y >= iconBox.y + icon.height, "the name is under the icon")
            fuzzyCompare(iconBox.x + icon.width / 2, nameBox.x + name.width / 2, 1)
            verify(nameBox.y + name.height <= share.height)
            // The row has room for the named buttons.
            const shareBox = share.mapToItem(row, 0, 0)
            verify(shareBox.y >= 0 && shareBox.y + share.height <= row.height)
        }

        // Actions that go away while the row is swiped open close the swipe: nothing is left to
        // reveal, and the content comes back into place.
        function test_swipeClosesWhenActionsGo_data() {
            return [
                { tag: "emptied", take: function(row) { row.actions = [] } },
                { tag: "all hidden", take: function(row) { row.actions[0].visible = false; row.actions[1].visible = false } },
                // The actions move to the other end, where the swipe has not revealed them.
                { tag: "mirrored", take: function(row) { row.LayoutMirroring.enabled = true } }
            ]
        }
        function test_swipeClosesWhenActionsGo(data) {
            const row = createTemporaryObject(swipeRow, scene, { __touch: true })
            waitForRendering(row)
            const restX = row.contentItem.x
            row.swipe.open(QQC2.SwipeDelegate.Right)
            tryCompare(row.swipe, "complete", true)
            verify(row.contentItem.x < restX)
            data.take(row)
            tryCompare(row.swipe, "position", 0)
            if (row.mirrored) {
                // Placed from the other end now, and swiped open from there.
                tryCompare(row.contentItem, "x", row.leftPadding)
                tryVerify(function() { return row.swipe.left !== null })
                compare(row.swipe.right, null)
                row.swipe.open(QQC2.SwipeDelegate.Left)
                tryCompare(row.swipe, "position", 1)
                return
            }
            tryCompare(row.contentItem, "x", restX)
            verify(!row.actionsVisible)
            // Nothing to swipe to any more.
            tryVerify(function() { return row.swipe.right === null && row.swipe.left === null })
        }

        function test_desktopHoverShowsActions_data() {
            return [ { tag: "SwipeListItem", component: swipeRow }, { tag: "SwipeListItem2", component: swipeRow2 } ]
        }
        function test_desktopHoverShowsActions(data) {
            // As on a desktop without a touch screen.
            const row = createTemporaryObject(data.component, scene, { __touch: false })
            waitForRendering(row)
            const del = buttonFor(row, "Delete")
            verify(del)
            tryCompare(del.parent, "opacity", 0)
            verify(!row.actionsVisible)
            mouseMove(row, row.width / 4, row.height / 2)
            tryCompare(del.parent, "opacity", 1)
            verify(row.actionsVisible)
            // The content leaves room for the shown buttons.
            verify(row.contentItem.x + row.contentItem.width <= del.parent.x)
            const centre = del.mapToItem(row, del.width / 2, del.height / 2)
            mouseClick(row, centre.x, centre.y)
            compare(row.deletes, 1)
            compare(row.shares, 0)
            // A clicked button keeps the focus, and with it the buttons, until the focus moves on.
            mouseMove(scene, scene.width - 1, scene.height - 1)
            verify(del.activeFocus)
            scene.forceActiveFocus()
            tryCompare(del.parent, "opacity", 0)
            row.alwaysVisibleActions = true
            tryCompare(del.parent, "opacity", 1)
        }

        function test_checkableToggles_data() {
            return [ { tag: "click", input: "click" }, { tag: "space", input: "space" }, { tag: "tap", input: "tap" } ]
        }
        function test_checkableToggles(data) {
            const row = createTemporaryObject(checkRow, scene)
            waitForRendering(row)
            for (let round = 0; round < 2; ++round) {
                const before = row.checked
                if (data.input === "click") {
                    mouseClick(row)
                } else if (data.input === "space") {
                    row.forceActiveFocus()
                    keyClick(Qt.Key_Space)
                } else {
                    const touch = touchEvent(row)
                    touch.press(0, row, row.width / 2, row.height / 2).commit()
                    touch.release(0, row, row.width / 2, row.height / 2).commit()
                }
                compare(row.checked, !before)
                compare(row.stored, row.checked)
            }
            // The model's own changes still reach the row: its binding survived the toggles.
            row.stored = true
            compare(row.checked, true)
            row.stored = false
            compare(row.checked, false)
        }

        // The check box shows the state: its box fills with the highlight colour.
        function test_checkBoxPixels() {
            const row = createTemporaryObject(checkRow, scene)
            waitForRendering(row)
            const box = row.leading
            verify(box)
            const at = box.mapToItem(row, 2, box.height / 2)
            let image = grabImage(row)
            verify(!Qt.colorEqual(image.pixel(at.x, at.y), row.Lumo.Theme.highlightColor))
            mouseClick(row)
            mouseMove(scene, scene.width - 1, scene.height - 1)
            waitForRendering(row)
            image = grabImage(row)
            verify(Qt.colorEqual(image.pixel(at.x, at.y), row.Lumo.Theme.highlightColor))
            // Checking does not tint the whole row.
            verify(Qt.colorEqual(image.pixel(row.width - 4, 4), row.Lumo.Theme.backgroundColor))
        }

        function test_basicListItemLayout() {
            const rows = createTemporaryObject(basicRows, scene)
            waitForRendering(rows)
            const labelOf = function(row) { return findChild(row.contentItem, function(c) { return c.text === row.label }) }
            const plainX = labelOf(rows.plain).mapToItem(rows, 0, 0).x
            const reservedX = labelOf(rows.reserved).mapToItem(rows, 0, 0).x
            verify(reservedX > plainX)
            compare(rows.reservedSubtitle.height, rows.withSubtitle.height)
            verify(rows.plain.height < rows.withSubtitle.height)
            const lead = rows.ends.leading
            const trail = rows.ends.trailing
            verify(lead.visible && trail.visible)
            const leadPos = lead.mapToItem(rows.ends, 0, 0)
            const trailPos = trail.mapToItem(rows.ends, 0, 0)
            verify(leadPos.x < labelOf(rows.ends).mapToItem(rows.ends, 0, 0).x)
            fuzzyCompare(trailPos.x + trail.width, rows.ends.width - rows.ends.rightPadding, 1)
            fuzzyCompare(trailPos.y + trail.height / 2, rows.ends.height / 2, 1)
            fuzzyCompare(leadPos.y + lead.height / 2, rows.ends.height / 2, 1)
        }

        // Mirrored after creation, the row's ends swap: leading item at the right, trailing at the left.
        function test_basicListItemMirrors() {
            const rows = createTemporaryObject(basicRows, scene)
            waitForRendering(rows)
            const row = rows.ends
            const label = findChild(row.contentItem, function(c) { return c.text === row.label })
            row.LayoutMirroring.enabled = true
            verify(row.mirrored)
            waitForRendering(rows)
            const leadX = row.leading.mapToItem(row, 0, 0).x
            const trailX = row.trailing.mapToItem(row, 0, 0).x
            const labelX = label.mapToItem(row, 0, 0).x
            fuzzyCompare(leadX + row.leading.width, row.width - row.rightPadding, 1)
            fuzzyCompare(trailX, row.leftPadding, 1)
            verify(labelX > trailX && labelX < leadX)
            row.LayoutMirroring.enabled = false
            waitForRendering(rows)
            fuzzyCompare(row.leading.mapToItem(row, 0, 0).x, row.leftPadding, 1)
        }

        // Mirrored after creation, a section's title moves to the right and its line runs left.
        function test_sectionHeaderMirrors() {
            const header = createTemporaryObject(sectionHeader, scene)
            waitForRendering(header)
            const title = findChild(header.contentItem, function(c) { return c.text === "Section" })
            const line = findChild(header.contentItem, function(c) { return c.strong === true })
            verify(title && line)
            const titleX = function() { return title.mapToItem(header, 0, 0).x }
            const lineX = function() { return line.mapToItem(header, 0, 0).x }
            fuzzyCompare(titleX(), header.leftPadding, 1)
            verify(lineX() > titleX())
            header.LayoutMirroring.enabled = true
            verify(header.mirrored)
            tryVerify(function() { return Math.abs(titleX() + title.width - (header.width - header.rightPadding)) <= 1 })
            verify(lineX() < titleX())
            header.LayoutMirroring.enabled = false
            tryVerify(function() { return Math.abs(titleX() - header.leftPadding) <= 1 })
        }

        // Backgrounds follow the row's state; odd rows alternate.
        function test_abstractListItemBackgrounds() {
            const list = createTemporaryObject(stateRows, scene)
            waitForRendering(list)
            const image = grabImage(list)
            const rowHeight = list.itemAtIndex(0).height
            const colourAt = function(i) { return image.pixel(list.width - 3, i * rowHeight + rowHeight / 2) }
            const theme = list.itemAtIndex(0).Lumo.Theme
            verify(Qt.colorEqual(colourAt(0), theme.backgroundColor))
            verify(Qt.colorEqual(colourAt(1), theme.alternateBackgroundColor))
            verify(Qt.colorEqual(colourAt(2), theme.highlightColor))
            verify(!Qt.colorEqual(colourAt(3), theme.backgroundColor))
            verify(!Qt.colorEqual(colourAt(3), theme.alternateBackgroundColor))
            verify(list.itemAtIndex(0).height >= Lumo.Units.gridUnit * 2)
        }
    }
}

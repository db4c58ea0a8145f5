// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import QtQuick.Window 2.15
import QtTest 1.15
import org.zeq.lumorana 2.20 as Lumo

// A navigation bar keeps exactly one destination checked through clicks and keys, triggers
// the actions it is built from and follows actions that become checked by themselves.
Item {
    id: scene
    width: 360
    height: 200

    Component {
        id: actionBarComponent
        Lumo.NavigationTabBar {
            property alias inboxSpy: inboxSpy
            property alias peopleSpy: peopleSpy
            width: parent.width
            anchors.bottom: parent.bottom
            actions: [
                Lumo.Action { id: inbox; text: "Inbox"; icon.name: "mail-message"; checkable: true },
                Lumo.Action { id: people; text: "People"; icon.name: "user" },
                Lumo.Action { text: "Hidden"; icon.name: "favorite"; enabled: false },
                Lumo.Action { text: "Settings"; icon.name: "configure"; checkable: true }
            ]
            SignalSpy { id: inboxSpy; target: inbox; signalName: "triggered" }
            SignalSpy { id: peopleSpy; target: people; signalName: "triggered" }
        }
    }

    Component {
        id: mirroredBarComponent
        Item {
            property alias bar: mirroredBar
            anchors.fill: parent
            LayoutMirroring.enabled: true
            LayoutMirroring.childrenInherit: true
            Lumo.NavigationTabBar {
                id: mirroredBar
                width: parent.width
                Lumo.NavigationTabButton { text: "One" }
                Lumo.NavigationTabButton { text: "Two" }
                Lumo.NavigationTabButton { text: "Three" }
            }
        }
    }

    Component {
        id: childBarComponent
        Lumo.NavigationTabBar {
            width: parent.width
            Lumo.NavigationTabButton { text: "One"; icon.name: "favorite" }
            Lumo.NavigationTabButton { text: "Two"; icon.name: "help-about"; badgeText: "3" }
            Lumo.NavigationTabButton { text: "Three"; icon.name: "user" }
        }
    }

    TestCase {
        id: testCase
        name: "NavigationTabBar"
        when: windowShown

        function checkedButtons(bar) {
            const checked = []
            for (let i = 0; i < bar.count; ++i) {
                if (bar.itemAt(i).checked) {
                    checked.push(i)
                }
            }
            return checked
        }

        function createBar(component) {
            const bar = createTemporaryObject(component, scene)
            verify(bar)
            waitForRendering(bar)
            return bar
        }

        // Each step is a click on a button or a key on the focused one, then the one checked button.
        function test_exclusive_data() {
            return [
                { tag: "actions, clicks", component: actionBarComponent, steps: [["click", 1, 1], ["click", 3, 3], ["click", 3, 3], ["click", 0, 0]] },
                // The disabled third button is stepped over.
                { tag: "actions, keys", component: actionBarComponent, steps: [["Right", 0, 1], ["Right", 1, 3], ["Right", 3, 3], ["Left", 3, 1], ["Left", 1, 0], ["Left", 0, 0]] },
                { tag: "actions, disabled click", component: actionBarComponent, steps: [["click", 2, 0]] },
                { tag: "children, clicks", component: childBarComponent, steps: [["click", 2, 2], ["click", 1, 1], ["click", 1, 1]] },
                { tag: "children, keys", component: childBarComponent, steps: [["Right", 0, 1], ["Right", 1, 2], ["Right", 2, 2], ["Left", 2, 1]] }
            ]
        }

        function test_exclusive(data) {
            const bar = createBar(data.component)
            compare(checkedButtons(bar), [0])
            for (const step of data.steps) {
                const button = bar.itemAt(step[1])
                if (step[0] === "click") {
                    mouseClick(button)
                } else {
                    button.forceActiveFocus(Qt.TabFocusReason)
                    keyClick(step[0] === "Right" ? Qt.Key_Right : Qt.Key_Left)
                }
                compare(checkedButtons(bar), [step[2]], step.join(" "))
                compare(bar.currentIndex, step[2])
                if (step[0] !== "click") {
                    verify(bar.itemAt(step[2]).activeFocus)
                }
            }
        }

        function checkedActions(bar) {
            const checked = []
            for (let i = 0; i < bar.actions.length; ++i) {
                if (bar.actions[i].checked) {
                    checked.push(i)
                }
            }
            return checked
        }

        // Checkable actions follow their buttons: after each step at most the action of the one
        // checked button is checked (none when that action is not checkable).
        function test_oneCheckedAction_data() {
            return [
                { tag: "clicks", steps: [["click", 0, [0]], ["click", 3, [3]], ["click", 0, [0]], ["click", 1, []], ["click", 3, [3]]] },
                { tag: "keys", steps: [["click", 0, [0]], ["Right", 0, []], ["Right", 1, [3]], ["Left", 3, []], ["Left", 1, [0]]] },
                // An action checked by the application takes the choice from the other.
                { tag: "checked elsewhere", steps: [["click", 0, [0]], ["check", 3, [3]], ["check", 0, [0]]] }
            ]
        }
        function test_oneCheckedAction(data) {
            const bar = createBar(actionBarComponent)
            for (const step of data.steps) {
                if (step[0] === "click") {
                    mouseClick(bar.itemAt(step[1]))
                } else if (step[0] === "check") {
                    bar.actions[step[1]].checked = true
                } else {
                    bar.itemAt(step[1]).forceActiveFocus(Qt.TabFocusReason)
                    keyClick(step[0] === "Right" ? Qt.Key_Right : Qt.Key_Left)
                }
                compare(checkedActions(bar), step[2], step.join(" "))
                compare(checkedButtons(bar).length, 1, step.join(" "))
            }
        }

        // Spacing is taken out of the width the buttons share, so they stay inside the bar, with
        // the spacing between neighbours, narrow or wide.
        function test_spacing_data() {
            const rows = []
            for (const spacing of [0, 6, 24]) {
                for (const width of [360, 1200]) {
                    rows.push({ tag: "spacing " + spacing + ", " + width + " px", spacing: spacing, width: width })
                }
            }
            return rows
        }
        function test_spacing(data) {
            const window = scene.Window.window
            const narrowWidth = window.width
            window.width = Math.max(narrowWidth, data.width)
            scene.width = data.width
            const bar = createBar(childBarComponent)
            bar.spacing = data.spacing
            const wide = data.width > 360
            tryCompare(bar.itemAt(0), "display", wide ? QQC2.AbstractButton.TextBesideIcon : QQC2.AbstractButton.TextUnderIcon)
            const edges = function() {
                const result = []
                for (let i = 0; i < bar.count; ++i) {
                    const left = bar.itemAt(i).mapToItem(bar, 0, 0).x
                    result.push([left, left + bar.itemAt(i).width])
                }
                return result
            }
            // Placed at the next polish.
            tryVerify(function() {
                const e = edges()
                return e[0][0] >= -0.5 && e[e.length - 1][1] <= bar.width + 0.5
                    && Math.abs(e[1][0] - e[0][1] - data.spacing) < 1 && Math.abs(e[2][0] - e[1][1] - data.spacing) < 1
            }, 5000, "inside the bar with the spacing between: " + JSON.stringify(edges()))
            const e = edges()
            if (wide) {
                // Centred.
                verify(Math.abs(e[0][0] - (bar.width - e[2][1])) <= 1, JSON.stringify(e))
            } else {
                // Narrow bars are filled.
                verify(e[0][0] <= 0.5 && e[2][1] >= bar.width - 0.5, JSON.stringify(e))
            }
            compare(bar.contentItem.interactive, false)
            verify(bar.implicitWidth >= 3 * bar.itemAt(0).implicitWidth + 2 * data.spacing)
            window.width = narrowWidth
            scene.width = 360
        }

        function test_actions() {
            const bar = createBar(actionBarComponent)
            compare(bar.count, 4)
            compare(bar.itemAt(1).text, "People")
            compare(bar.itemAt(1).icon.name, "user")
            verify(!bar.itemAt(2).enabled)

            mouseClick(bar.itemAt(1))
            compare(bar.peopleSpy.count, 1)
            // Choosing the shown destination again triggers it but leaves it checked.
            mouseClick(bar.itemAt(0))
            compare(bar.inboxSpy.count, 1)
            verify(bar.actions[0].checked)
            mouseClick(bar.itemAt(0))
            compare(bar.inboxSpy.count, 2)
            verify(bar.actions[0].checked)
            verify(bar.itemAt(0).checked)
            // Space and Enter activate the focused button.
            bar.itemAt(1).forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Space)
            compare(bar.peopleSpy.count, 2)
            keyClick(Qt.Key_Return)
            compare(bar.peopleSpy.count, 3)
            compare(checkedButtons(bar), [1])
            // An action checked from elsewhere moves the choice to its button.
            bar.actions[3].checked = true
            compare(checkedButtons(bar), [3])
            compare(bar.currentIndex, 3)
        }

        // Narrow bars put the icon above the text, wide ones beside it; wide buttons gather in the middle.
        function test_layout() {
            const bar = createBar(childBarComponent)
            const button = bar.itemAt(0)
            compare(button.display, QQC2.AbstractButton.TextUnderIcon)
            compare(button.width * 3, bar.width)
            const window = scene.Window.window
            const narrowWidth = window.width
            window.width = 1200
            scene.width = 1200
            tryCompare(button, "display", QQC2.AbstractButton.TextBesideIcon)
            tryCompare(button, "width", bar.maximumButtonWidth)
            // The row is placed at the next polish; wait for it rather than for a fixed time.
            const margins = function() {
                const left = button.mapToItem(bar, 0, 0).x
                const right = bar.width - bar.itemAt(2).mapToItem(bar, bar.itemAt(2).width, 0).x
                return [left, right]
            }
            tryVerify(function() { const m = margins(); return m[0] > 0 && Math.abs(m[0] - m[1]) <= 1 }, 5000,
                      "buttons centred: " + margins())
            window.width = narrowWidth
            scene.width = 360
            tryCompare(button, "display", QQC2.AbstractButton.TextUnderIcon)
        }

        // A hidden action's button leaves no gap; the others share the width.
        function test_hiddenAction() {
            const bar = createBar(actionBarComponent)
            compare(bar.itemAt(1).width, bar.width / 4)
            bar.actions[1].visible = false
            tryCompare(bar.itemAt(0), "width", bar.width / 3)
            compare(bar.itemAt(1).width, 0)
            tryCompare(bar.itemAt(2), "x", bar.itemAt(0).x + bar.itemAt(0).width)
            // Keys step over it too.
            bar.itemAt(0).forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Right)
            compare(bar.currentIndex, 3)
        }

        // Right to left, the first destination is on the right and the arrows follow what they point at.
        function test_mirrored() {
            const holder = createTemporaryObject(mirroredBarComponent, scene)
            waitForRendering(holder)
            const bar = holder.bar
            verify(bar.itemAt(0).mapToItem(bar, 0, 0).x > bar.itemAt(1).mapToItem(bar, 0, 0).x)
            bar.itemAt(0).forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Left)
            compare(bar.currentIndex, 1)
            keyClick(Qt.Key_Right)
            compare(bar.currentIndex, 0)
        }

        // The badge shows a count, or a dot for attention, on the icon.
        function test_badge() {
            const bar = createBar(childBarComponent)
            const image = grabImage(scene)
            const red = bar.itemAt(1).Lumo.Theme.negativeTextColor
            function redPixels(button) {
                const origin = button.mapToItem(scene, 0, 0)
                let count = 0
                for (let y = Math.round(origin.y); y < origin.y + button.height; ++y) {
                    for (let x = Math.round(origin.x); x < origin.x + button.width; ++x) {
                        const pixel = image.pixel(x, y)
                        if (Math.abs(pixel.r - red.r) < 0.05 && Math.abs(pixel.g - red.g) < 0.05 && Math.abs(pixel.b - red.b) < 0.05) {
                            ++count
                        }
                    }
                }
                return count
            }
            verify(redPixels(bar.itemAt(1)) > 10)
            compare(redPixels(bar.itemAt(0)), 0)
            compare(bar.itemAt(1).Accessible.description, "Two, 3")
        }

        // A bar moved between header and footer keeps its checked mark and its separator thin
        // lines on the edge that faces the content.
        function test_positionChange_data() {
            return [
                { tag: "header to footer", from: QQC2.TabBar.Header, to: QQC2.TabBar.Footer },
                { tag: "footer to header", from: QQC2.TabBar.Footer, to: QQC2.TabBar.Header },
                { tag: "there and back", from: QQC2.TabBar.Header, to: QQC2.TabBar.Footer, back: true }
            ]
        }

        function test_positionChange(data) {
            const bar = createBar(childBarComponent)
            bar.position = data.from
            const button = bar.itemAt(0)
            button.checked = true
            waitForRendering(bar)
            bar.position = data.to
            if (data.back) {
                waitForRendering(bar)
                bar.position = data.from
            }
            const position = data.back ? data.from : data.to
            waitForRendering(bar)
            const atTop = position === QQC2.TabBar.Footer
            const mark = button.background.children[0]
            const separator = bar.background.children[0]
            for (const [name, line, parent] of [["mark", mark, button.background], ["separator", separator, bar.background]]) {
                verify(line.visible, name)
                verify(line.height > 0 && line.height <= 3, name + " height " + line.height)
                compare(line.width, parent.width, name)
                compare(line.y, atTop ? 0 : parent.height - line.height, name)
            }
        }

        // The checked destination wears the highlight colour, and only it.
        function test_checkedLook() {
            const bar = createBar(childBarComponent)
            const highlight = bar.itemAt(0).Lumo.Theme.highlightColor
            function highlightPixels(image, button) {
                const origin = button.mapToItem(scene, 0, 0)
                let count = 0
                for (let y = Math.round(origin.y); y < origin.y + button.height; ++y) {
                    for (let x = Math.round(origin.x); x < origin.x + button.width; ++x) {
                        const pixel = image.pixel(x, y)
                        if (Math.abs(pixel.r - highlight.r) < 0.03 && Math.abs(pixel.g - highlight.g) < 0.03 && Math.abs(pixel.b - highlight.b) < 0.03) {
                            ++count
                        }
                    }
                }
                return count
            }
            // Away from the buttons, so that none is hovered.
            mouseMove(scene, scene.width - 1, scene.height - 1)
            for (const index of [0, 2]) {
                bar.itemAt(index).checked = true
                waitForRendering(bar)
                const image = grabImage(scene)
                for (let i = 0; i < bar.count; ++i) {
                    if (i === index) {
                        // The mark along the edge at least.
                        verify(highlightPixels(image, bar.itemAt(i)) >= bar.itemAt(i).width, "button " + i)
                    } else {
                        compare(highlightPixels(image, bar.itemAt(i)), 0, "button " + i)
                    }
                }
            }
        }
    }
}

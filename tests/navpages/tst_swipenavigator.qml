// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import QtTest 1.15
import org.zeq.lumorana 2.20 as Lumo

// Swipe navigation: touch swipes and tab clicks move between pages and the tab bar follows,
// the tabs show each page's title, badge and progress, and the layout puts the bar where asked.
Item {
    id: scene
    width: 360
    height: 480

TestCase {
    id: testCase
    name: "SwipeNavigator"
    when: windowShown

    Component {
        id: navigatorComponent
        Lumo.SwipeNavigator {
            anchors.fill: parent
            Lumo.PageTab {
                title: "Inbox"
                icon.name: "mail-message"
                needsAttention: true
                Rectangle { color: "#ff0000" }
            }
            Lumo.PageTab {
                title: "Contacts"
                icon.name: "user"
                progress: 0.5
                Rectangle { color: "#00ff00" }
            }
            Lumo.Page {
                title: "Plain"
            }
        }
    }

    Component {
        id: repeatedComponent
        Lumo.SwipeNavigator {
            property alias model: repeater.model
            anchors.fill: parent
            Repeater {
                id: repeater
                model: ["One", "Two"]
                Lumo.Page { title: modelData }
            }
        }
    }

    function createNavigator(properties) {
        const navigator = createTemporaryObject(navigatorComponent, scene, properties || {})
        verify(navigator)
        waitForRendering(navigator)
        return navigator
    }

    // A horizontal finger swipe across the middle of the item, from one fraction of its width to
    // another. The points are the item's, so it must be one that stays put while pages move.
    function swipe(item, fromFraction, toFraction) {
        const y = item.height / 2
        const steps = 12
        let sequence = touchEvent(item)
        sequence.press(0, item, item.width * fromFraction, y).commit()
        for (let i = 1; i <= steps; ++i) {
            const x = item.width * (fromFraction + (toFraction - fromFraction) * i / steps)
            sequence = touchEvent(item)
            sequence.move(0, item, x, y).commit()
            wait(16)
        }
        sequence = touchEvent(item)
        sequence.release(0, item, item.width * toFraction, y).commit()
    }

    function checkedButtons(bar) {
        const checked = []
        for (let i = 0; i < bar.count; ++i) {
            if (bar.itemAt(i).checked) {
                checked.push(i)
            }
        }
        return checked
    }

    function test_swipe_data() {
        return [
            { tag: "to the next page", start: 0, from: 0.8, to: 0.1, expected: 1 },
            { tag: "back to the previous page", start: 1, from: 0.2, to: 0.9, expected: 0 },
            { tag: "not past the last page", start: 2, from: 0.8, to: 0.1, expected: 2 },
            { tag: "not when swiping is off", start: 0, from: 0.8, to: 0.1, expected: 0, interactive: false }
        ]
    }

    function test_swipe(data) {
        const navigator = createNavigator({ currentIndex: data.start, interactive: data.interactive !== false })
        const bar = navigator.__tabBar
        tryCompare(bar, "currentIndex", data.start)
        // The pages' list view: settled before the finger comes down.
        const list = navigator.currentItem.parent.parent
        tryCompare(list, "moving", false)
        waitForRendering(navigator)
        swipe(navigator, data.from, data.to)
        tryCompare(list, "moving", false)
        tryCompare(navigator, "currentIndex", data.expected)
        compare(bar.currentIndex, data.expected)
        compare(checkedButtons(bar), [data.expected])
        compare(navigator.currentItem.title, ["Inbox", "Contacts", "Plain"][data.expected])
    }

    function test_tabClick() {
        const navigator = createNavigator()
        const bar = navigator.__tabBar
        compare(bar.count, 3)
        for (const index of [2, 0, 1]) {
            mouseClick(bar.itemAt(index))
            tryCompare(navigator, "currentIndex", index)
            compare(checkedButtons(bar), [index])
        }
        // Writing the index moves the bar too.
        navigator.currentIndex = 2
        tryCompare(bar, "currentIndex", 2)
        compare(checkedButtons(bar), [2])
        // And the tabs still work after that.
        mouseClick(bar.itemAt(0))
        tryCompare(navigator, "currentIndex", 0)
    }

    function test_keys() {
        const navigator = createNavigator()
        const bar = navigator.__tabBar
        bar.itemAt(0).forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_Right)
        tryCompare(navigator, "currentIndex", 1)
        keyClick(Qt.Key_Right)
        keyClick(Qt.Key_Right)
        tryCompare(navigator, "currentIndex", 2)
        keyClick(Qt.Key_Left)
        tryCompare(navigator, "currentIndex", 1)
        verify(bar.itemAt(1).activeFocus)
    }

    // Page switching keys work from inside a page.
    function test_pageKeys_data() {
        return [
            { tag: "Ctrl+Page Down", key: Qt.Key_PageDown, modifiers: Qt.ControlModifier, start: 0, expected: 1 },
            { tag: "Ctrl+Tab", key: Qt.Key_Tab, modifiers: Qt.ControlModifier, start: 1, expected: 2 },
            { tag: "Ctrl+Tab on the last page", key: Qt.Key_Tab, modifiers: Qt.ControlModifier, start: 2, expected: 2 },
            { tag: "Ctrl+Page Up", key: Qt.Key_PageUp, modifiers: Qt.ControlModifier, start: 2, expected: 1 },
            { tag: "Ctrl+Shift+Tab", key: Qt.Key_Backtab, modifiers: Qt.ControlModifier | Qt.ShiftModifier, start: 1, expected: 0 },
            { tag: "Page Down alone", key: Qt.Key_PageDown, modifiers: Qt.NoModifier, start: 0, expected: 0 }
        ]
    }

    function test_pageKeys(data) {
        const navigator = createNavigator({ currentIndex: data.start, interactive: data.interactive !== false })
        navigator.currentItem.forceActiveFocus()
        verify(navigator.currentItem.activeFocus)
        keyClick(data.key, data.modifiers)
        compare(navigator.currentIndex, data.expected)
        compare(navigator.__tabBar.currentIndex, data.expected)
    }

    function test_tabs() {
        const navigator = createNavigator()
        const bar = navigator.__tabBar
        const titles = [], attention = [], progress = [], icons = []
        for (let i = 0; i < bar.count; ++i) {
            titles.push(bar.itemAt(i).text)
            attention.push(bar.itemAt(i).needsAttention)
            progress.push(bar.itemAt(i).progress)
            icons.push(bar.itemAt(i).icon.name)
        }
        compare(titles, ["Inbox", "Contacts", "Plain"])
        compare(icons, ["mail-message", "user", ""])
        compare(attention, [true, false, false])
        compare(progress, [-1, 0.5, -1])

        // The badge is drawn: the tab with it holds pixels of the badge colour, the others none.
        function badgePixels(button) {
            // The whole scene is grabbed and the button's part read from it.
            const image = grabImage(scene)
            const origin = button.mapToItem(scene, 0, 0)
            const badge = button.Lumo.Theme.negativeTextColor
            let count = 0
            for (let y = Math.round(origin.y); y < origin.y + button.height; ++y) {
                for (let x = Math.round(origin.x); x < origin.x + button.width; ++x) {
                    const pixel = image.pixel(x, y)
                    if (Math.abs(pixel.r - badge.r) < 0.05 && Math.abs(pixel.g - badge.g) < 0.05 && Math.abs(pixel.b - badge.b) < 0.05) {
                        ++count
                    }
                }
            }
            return count
        }
        // The dot is two small spacings wide, ringed by a one-pixel border: at least a quarter of
        // what is inside the ring is the badge colour itself (the units follow the font).
        const dotInside = Lumo.Units.smallSpacing * 2 - 2
        const dotPixels = badgePixels(bar.itemAt(0))
        verify(dotPixels >= dotInside * dotInside / 4, "badge pixels: " + dotPixels)
        compare(badgePixels(bar.itemAt(2)), 0)
        // Attention that comes later shows too.
        navigator.currentItem.needsAttention = false
        tryCompare(bar.itemAt(0), "needsAttention", false)
        tryVerify(function() { return badgePixels(bar.itemAt(0)) === 0 })
    }

    // A tab's progress grows from the side a line of text starts on: the right in a mirrored
    // layout. The track is the background's one child that holds another, its filled part.
    function test_progressDirection_data() {
        return [
            { tag: "left to right", mirrored: false },
            { tag: "right to left", mirrored: true }
        ]
    }
    function test_progressDirection(data) {
        const navigator = createNavigator({ "LayoutMirroring.enabled": data.mirrored, "LayoutMirroring.childrenInherit": true })
        const button = navigator.__tabBar.itemAt(1)
        compare(button.mirrored, data.mirrored)
        let track = null
        for (let i = 0; i < button.background.children.length; ++i) {
            if (button.background.children[i].children.length === 1) {
                track = button.background.children[i]
            }
        }
        verify(track && track.visible, "the progress track is drawn")
        const fill = track.children[0]
        compare(fill.width, track.width * 0.5)
        compare(fill.x, data.mirrored ? track.width - fill.width : 0)
    }

    // Pages that come and go bring and take their tabs.
    function test_repeatedPages() {
        const navigator = createTemporaryObject(repeatedComponent, scene)
        waitForRendering(navigator)
        const bar = navigator.__tabBar
        compare(bar.count, 2)
        navigator.model = ["One", "Two", "Three"]
        tryCompare(bar, "count", 3)
        compare(bar.itemAt(2).text, "Three")
        // The bar lays the new tab out on its next pass.
        tryCompare(bar.itemAt(2), "x", bar.width * 2 / 3)
        mouseClick(bar.itemAt(2))
        tryCompare(navigator, "currentIndex", 2)
        compare(navigator.currentItem.title, "Three")
        navigator.model = ["Only"]
        tryCompare(bar, "count", 1)
        compare(bar.itemAt(0).text, "Only")
        compare(navigator.currentIndex, 0)
        compare(bar.currentIndex, 0)
    }

    function test_initialIndex() {
        const navigator = createNavigator({ initialIndex: 2 })
        compare(navigator.currentIndex, 2)
        compare(navigator.__tabBar.currentIndex, 2)
        compare(checkedButtons(navigator.__tabBar), [2])
    }

    // The bar is at the bottom of a phone's narrow window, and where it is asked to be.
    function test_barPosition_data() {
        return [
            { tag: "default on a narrow phone window", position: undefined, atBottom: true },
            { tag: "header", position: QQC2.TabBar.Header, atBottom: false },
            { tag: "footer", position: QQC2.TabBar.Footer, atBottom: true }
        ]
    }

    function test_barPosition(data) {
        const navigator = createNavigator(data.position === undefined ? {} : { tabBarPosition: data.position })
        const bar = navigator.__tabBar
        const page = navigator.currentItem
        const pageTop = page.mapToItem(navigator, 0, 0).y
        const pageBottom = pageTop + page.height
        verify(bar.height > 0)
        if (data.atBottom) {
            compare(bar.y + bar.height, navigator.height)
            compare(pageTop, 0)
            compare(pageBottom, bar.y)
        } else {
            compare(bar.y, 0)
            compare(pageTop, bar.height)
            compare(pageBottom, navigator.height)
        }
        compare(bar.position, data.atBottom ? QQC2.TabBar.Footer : QQC2.TabBar.Header)
    }
}
}

// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtTest 1.15
import QtQuick.Controls 2.15 as QQC2
import QtQuick.Layouts 1.15
import org.zeq.lumorana 2.20 as Lumo

// Global, context and split drawers of an application window, driven by touch, mouse and keys.
TestCase {
    id: testCase
    name: "Drawers"
    when: windowShown

    property int triggered: 0
    property string lastTriggered: ""

    Component {
        id: windowComponent
        Lumo.ApplicationWindow {
            id: window
            width: 360
            height: 480
            pageStack.defaultColumnWidth: 300
            globalDrawer: Lumo.GlobalDrawer {
                title: "Application"
                actions: [
                    Lumo.Action {
                        text: "Open"
                        onTriggered: { testCase.triggered++; testCase.lastTriggered = text }
                    },
                    Lumo.Action {
                        text: "Share"
                        Lumo.Action {
                            text: "By mail"
                            onTriggered: { testCase.triggered++; testCase.lastTriggered = text }
                        }
                        Lumo.Action { text: "By chat" }
                    }
                ]
            }
            contextDrawer: Lumo.ContextDrawer {}
            initialPage: Component {
                Lumo.Page {
                    title: "Plain"
                    property alias field: field
                    property alias button: button
                    QQC2.TextField {
                        id: field
                        objectName: "field"
                    }
                    QQC2.Button {
                        id: button
                        property int clicks: 0
                        y: 100
                        text: "Press"
                        onClicked: clicks++
                    }
                }
            }
        }
    }
    Component {
        id: actionsPage
        Lumo.Page {
            title: "With actions"
            contextualActions: [
                Lumo.Action {
                    text: "Rename"
                    onTriggered: { testCase.triggered++; testCase.lastTriggered = text }
                },
                Lumo.Action { text: "Delete" }
            ]
        }
    }
    Component {
        id: splitWindow
        Lumo.ApplicationWindow {
            width: 800
            height: 480
            globalDrawer: Lumo.SplitDrawer {
                Rectangle { implicitWidth: 200; implicitHeight: 100; color: "red" }
            }
            initialPage: Component { Lumo.Page { title: "Content" } }
        }
    }

    Component {
        id: actionComponent
        Lumo.Action {
            onTriggered: { testCase.triggered++; testCase.lastTriggered = text }
        }
    }
    Component {
        id: footerWindow
        Lumo.ApplicationWindow {
            width: 360
            height: 480
            globalDrawer: Lumo.GlobalDrawer {
                title: "Application"
                actions: [Lumo.Action { text: "Open" }]
                footer: Rectangle {
                    objectName: "footerItem"
                    Layout.fillWidth: true
                    implicitHeight: 20
                    color: "red"
                }
            }
            initialPage: Component { Lumo.Page { title: "Plain" } }
        }
    }

    function init() {
        triggered = 0
        lastTriggered = ""
    }

    function findNamed(item, name) {
        if (!item) {
            return null
        }
        if (item.objectName === name && item.visible) {
            return item
        }
        const children = item.children || []
        for (let i = 0; i < children.length; ++i) {
            const found = findNamed(children[i], name)
            if (found) {
                return found
            }
        }
        return null
    }
    // The row of a drawer's action list showing text.
    function findRow(drawer, text) {
        const list = findList(drawer.contentItem)
        verify(list, "the drawer lists its actions")
        for (let i = 0; i < list.count; ++i) {
            const row = list.itemAtIndex(i)
            if (row && row.text === text) {
                return row
            }
        }
        return null
    }
    function findList(item) {
        if (item instanceof ListView && item.objectName === "") {
            if (item.model !== undefined && item.parent && item.parent.levels !== undefined) {
                return item
            }
        }
        for (let i = 0; i < item.children.length; ++i) {
            const found = findList(item.children[i])
            if (found) {
                return found
            }
        }
        return null
    }
    function rowTexts(drawer) {
        const list = findList(drawer.contentItem)
        const texts = []
        for (let i = 0; i < list.count; ++i) {
            texts.push(list.itemAtIndex(i).text)
        }
        return texts
    }

    function createWindow(component, width) {
        const window = createTemporaryObject(component || windowComponent, null, { width: width || 360 })
        verify(window)
        window.show()
        window.requestActivate()
        tryVerify(function() { return window.active })
        // waitForRendering waits for the next frame, and a settled window draws none.
        window.update()
        waitForRendering(window.contentItem)
        return window
    }

    // A pixel of the window, read back from what was drawn.
    function pixel(window, x, y) {
        const image = grabImage(window.contentItem)
        return image.pixel(x, y)
    }

    // In a narrow window the global drawer is modal: an edge swipe brings it in over the
    // content, the dimmer darkens the rest, a tap there sends it away.
    function test_edgeSwipeOpensModalDrawer() {
        const window = createWindow()
        const drawer = window.globalDrawer
        verify(drawer.modal)
        verify(!drawer.drawerOpen)
        const target = window.contentItem
        const y = target.height / 2
        const touch = touchEvent(target)
        touch.press(0, target, 1, y).commit()
        for (let x = 20; x <= 280; x += 20) {
            touch.move(0, target, x, y).commit()
            wait(10)
        }
        touch.release(0, target, 280, y).commit()
        tryCompare(drawer, "position", 1)
        tryVerify(function() { return drawer.opened })
        verify(drawer.drawerOpen)

        // The drawer covers the page on the left; the dimmer darkens the page on the right.
        const page = window.pageStack.currentItem
        const pageColor = page.Lumo.Theme.backgroundColor
        const under = pixel(window, drawer.width / 2, target.height - 10)
        verify(Qt.colorEqual(under, drawer.Lumo.Theme.backgroundColor), "drawer colour " + under)
        const dimmed = pixel(window, target.width - 10, target.height - 10)
        verify(dimmed.r < pageColor.r - 0.1 && dimmed.g < pageColor.g - 0.1, "dimmed " + dimmed)

        mouseClick(target, target.width - 20, y)
        tryCompare(drawer, "position", 0)
        verify(!drawer.drawerOpen)
        const clear = pixel(window, target.width - 10, target.height - 10)
        verify(Qt.colorEqual(clear, pageColor), "no dimmer left " + clear)
    }

    // drawerOpen and the drawer's own state follow each other both ways; the header's menu
    // button opens a modal drawer; Escape closes it and gives the focus back.
    function test_openCloseAndFocus() {
        const window = createWindow()
        const drawer = window.globalDrawer
        const field = window.pageStack.currentItem.field
        field.forceActiveFocus()
        verify(field.activeFocus)

        const menu = findNamed(window.contentItem, "menuButton")
        verify(menu, "a modal global drawer has a menu button")
        mouseClick(menu)
        tryCompare(drawer, "position", 1)
        verify(drawer.drawerOpen)
        verify(!field.activeFocus)
        keyClick(Qt.Key_Escape)
        tryCompare(drawer, "position", 0)
        verify(!drawer.drawerOpen)
        tryVerify(function() { return field.activeFocus }, 1000, "focus restored")

        drawer.drawerOpen = true
        tryCompare(drawer, "position", 1)
        tryVerify(function() { return drawer.opened })
        drawer.drawerOpen = false
        tryCompare(drawer, "position", 0)
        tryVerify(function() { return !drawer.visible })
        // On a touch screen a handle stays on the edge; a tap on it opens the drawer.
        drawer.handleVisible = true
        tryVerify(function() { return drawer.handle.visible })
        mouseClick(drawer.handle)
        tryCompare(drawer, "position", 1)
        verify(!drawer.handle.visible, "the handle goes with the drawer out")
        drawer.close()
        tryCompare(drawer, "position", 0)
        tryVerify(function() { return drawer.handle.visible })
        drawer.handleVisible = false
        verify(!drawer.handle.visible)
        // The Back key closes it too.
        drawer.open()
        tryCompare(drawer, "position", 1)
        keyClick(Qt.Key_Back)
        tryCompare(drawer, "position", 0)
    }

    // A header button that opens a drawer stands in for its floating handle: while the menu or
    // the context button is shown, neither drawer floats a handle over the content; without the
    // button the handle comes back where touch is in use.
    function test_headerButtonReplacesHandle() {
        const window = createWindow()
        const drawer = window.globalDrawer
        const context = window.contextDrawer
        // A page with actions of its own enables the context drawer.
        window.pageStack.replace(actionsPage)
        tryVerify(function() { return context.enabled })
        const menu = findNamed(window.contentItem, "menuButton")
        verify(menu && menu.visible)
        tryVerify(function() { const button = findNamed(window.contentItem, "contextDrawerButton"); return button && button.visible })
        verify(!drawer.handleVisible)
        verify(!context.handleVisible)
        verify(!drawer.handle.visible)

        // No header: nothing else opens the drawers.
        window.pageStack.globalToolBar.style = Lumo.ApplicationHeaderStyle.None
        tryVerify(function() { return !menu.visible || menu.Window.window === null })
        tryCompare(drawer, "handleVisible", Lumo.Settings.tabletMode || Lumo.Settings.hasTransientTouchInput)
        tryCompare(context, "handleVisible", Lumo.Settings.tabletMode || Lumo.Settings.hasTransientTouchInput)
        window.pageStack.globalToolBar.style = Lumo.ApplicationHeaderStyle.Auto
        tryVerify(function() { return findNamed(window.contentItem, "menuButton") !== null
                                     && findNamed(window.contentItem, "menuButton").visible })
        tryCompare(drawer, "handleVisible", false)
    }

    // An action with children opens them as a sub-level with a back row; a leaf action is
    // triggered, closes the modal drawer and brings the menu back to the top.
    function test_nestedActions() {
        const window = createWindow()
        const drawer = window.globalDrawer
        drawer.open()
        tryCompare(drawer, "position", 1)
        compare(rowTexts(drawer), ["Open", "Share"])

        mouseClick(findRow(drawer, "Share"))
        tryVerify(function() { return rowTexts(drawer).join() === "By mail,By chat" })
        compare(drawer.currentSubMenu.text, "Share")
        const back = findNamed(drawer.contentItem, "drawerBackRow")
        verify(back, "a back row in a sub-level")
        // The list moves down below the back row with the next layout.
        const list = findList(drawer.contentItem)
        tryVerify(function() { return list.y >= back.y + back.height })
        mouseClick(back)
        tryVerify(function() { return rowTexts(drawer).join() === "Open,Share" })
        compare(drawer.currentSubMenu, null)

        mouseClick(findRow(drawer, "Share"))
        tryVerify(function() { return findRow(drawer, "By mail") !== null && list.y >= back.y + back.height })
        mouseClick(findRow(drawer, "By mail"))
        compare(triggered, 1)
        compare(lastTriggered, "By mail")
        tryCompare(drawer, "position", 0)
        compare(drawer.currentSubMenu, null, "the menu is back at its top level")

        // Keyboard: the list takes Tab focus, Enter walks in, Left walks back.
        drawer.resetMenuOnTriggered = false
        drawer.open()
        tryCompare(drawer, "position", 1)
        list.forceActiveFocus()
        keyClick(Qt.Key_Down)
        keyClick(Qt.Key_Return)
        compare(drawer.currentSubMenu ? drawer.currentSubMenu.text : "", "Share")
        keyClick(Qt.Key_Left)
        compare(drawer.currentSubMenu, null)
    }

    // The arrow key that leaves a sub-level points the way its back row does: right in a
    // right-to-left layout, where the other arrow stays put.
    function test_subLevelBackKey_data() {
        return [
            { tag: "left to right", mirrored: false, back: Qt.Key_Left, other: Qt.Key_Right },
            { tag: "right to left", mirrored: true, back: Qt.Key_Right, other: Qt.Key_Left }
        ]
    }
    function test_subLevelBackKey(data) {
        const window = createWindow()
        const drawer = window.globalDrawer
        drawer.contentItem.LayoutMirroring.enabled = data.mirrored
        drawer.contentItem.LayoutMirroring.childrenInherit = true
        drawer.open()
        tryCompare(drawer, "position", 1)
        const list = findList(drawer.contentItem)
        list.forceActiveFocus()
        keyClick(Qt.Key_Down)
        keyClick(Qt.Key_Return)
        tryCompare(drawer, "currentSubMenu", drawer.actions[1])
        keyClick(data.other)
        compare(drawer.currentSubMenu, drawer.actions[1], "the other arrow does not go back")
        keyClick(data.back)
        compare(drawer.currentSubMenu, null)
    }

    // A sub-level shows no row as chosen where the row that opened it was: after a click the
    // row under the still pointer is drawn plain, and by the keys the first row is the current
    // one; going back makes the row that was opened current again.
    function test_subLevelHighlight_data() {
        return [ { tag: "mouse", keys: false }, { tag: "keys", keys: true } ]
    }
    function test_subLevelHighlight(data) {
        const window = createWindow()
        const drawer = window.globalDrawer
        drawer.resetMenuOnTriggered = false
        drawer.open()
        tryCompare(drawer, "position", 1)
        const list = findList(drawer.contentItem)
        const plain = drawer.Lumo.Theme.backgroundColor
        // A pixel at the start of a row, away from its icon and text.
        const rowPixel = function(index) {
            const row = list.itemAtIndex(index)
            const at = row.mapToItem(window.contentItem, 2, row.height / 2)
            return pixel(window, at.x, at.y)
        }
        if (data.keys) {
            list.forceActiveFocus()
            keyClick(Qt.Key_Down)
            compare(list.currentIndex, 1)
            keyClick(Qt.Key_Return)
        } else {
            mouseClick(findRow(drawer, "Share"))
        }
        tryVerify(function() { return rowTexts(drawer).join() === "By mail,By chat" })
        waitForRendering(window.contentItem)
        tryVerify(function() { return Qt.colorEqual(rowPixel(1), plain) }, 2000, "the row where Share was is plain: " + rowPixel(1))
        if (data.keys) {
            compare(list.currentIndex, 0)
            verify(!Qt.colorEqual(rowPixel(0), plain), "the first row is current")
            keyClick(Qt.Key_Left)
            tryVerify(function() { return rowTexts(drawer).join() === "Open,Share" })
            compare(list.currentIndex, 1, "back on Share")
        } else {
            compare(list.currentIndex, -1)
            // Moving the pointer shows the row under it again.
            const row = list.itemAtIndex(1)
            mouseMove(row, row.width / 2 + 5, row.height / 2)
            tryVerify(function() { return !Qt.colorEqual(rowPixel(1), plain) }, 2000, "hovered")
        }
    }

    // Actions marked as section headings are heading rows: not triggered by a click nor
    // reached by the keys, which pass over them.
    function test_sectionHeadings() {
        const window = createWindow()
        const drawer = window.globalDrawer
        const open = drawer.actions[0]
        const share = drawer.actions[1]
        const files = actionComponent.createObject(window, { text: "Files", sectionHeading: true })
        const more = actionComponent.createObject(window, { text: "More", sectionHeading: true })
        drawer.actions = [files, open, more, share]
        drawer.open()
        tryCompare(drawer, "position", 1)
        tryVerify(function() { return rowTexts(drawer).join() === "Files,Open,More,Share" })
        const heading = findRow(drawer, "Files")
        compare(heading.Accessible.role, Accessible.Heading)
        mouseClick(heading)
        mouseClick(findRow(drawer, "More"))
        compare(triggered, 0, "headings trigger nothing")
        verify(drawer.drawerOpen, "and leave the drawer open")
        compare(drawer.currentSubMenu, null)

        const list = findList(drawer.contentItem)
        list.forceActiveFocus()
        compare(list.currentIndex, 1, "the keys start on the first action")
        keyClick(Qt.Key_Up)
        compare(list.currentIndex, 1, "not on the heading above it")
        keyClick(Qt.Key_Down)
        compare(list.currentIndex, 3, "past the heading below it")
        keyClick(Qt.Key_Return)
        tryCompare(drawer, "currentSubMenu", share)
    }

    // openSubMenu() walks to a level from code: the back row then leads up through the levels
    // above it, or straight to the top for an action that is not in the drawer's tree.
    function test_openSubMenu() {
        const window = createWindow()
        const drawer = window.globalDrawer
        const outer = actionComponent.createObject(window, { text: "Outer" })
        const inner = actionComponent.createObject(window, { text: "Inner" })
        const leaf = actionComponent.createObject(window, { text: "Leaf" })
        inner.children = [leaf]
        outer.children = [inner]
        drawer.actions = [drawer.actions[0], outer]
        drawer.open()
        tryCompare(drawer, "position", 1)

        drawer.openSubMenu(inner)
        compare(drawer.currentSubMenu, inner)
        tryVerify(function() { return rowTexts(drawer).join() === "Leaf" })
        const back = findNamed(drawer.contentItem, "drawerBackRow")
        verify(back)
        // The list moves down below the back row with the next layout.
        const list = findList(drawer.contentItem)
        tryVerify(function() { return list.y >= back.y + back.height })
        mouseClick(back)
        tryCompare(drawer, "currentSubMenu", outer)
        tryVerify(function() { return rowTexts(drawer).join() === "Inner" })
        mouseClick(back)
        tryCompare(drawer, "currentSubMenu", null)
        compare(triggered, 0, "opening from code triggers nothing")

        const elsewhere = actionComponent.createObject(window, { text: "Elsewhere" })
        elsewhere.children = [actionComponent.createObject(window, { text: "Away" })]
        drawer.openSubMenu(elsewhere)
        compare(drawer.currentSubMenu, elsewhere)
        tryVerify(function() { return rowTexts(drawer).join() === "Away" })
        mouseClick(findNamed(drawer.contentItem, "drawerBackRow"))
        tryCompare(drawer, "currentSubMenu", null)
    }

    // What the drawer's footer holds keeps a margin from the drawer's edges.
    function test_footerMargins() {
        const window = createWindow(footerWindow)
        const drawer = window.globalDrawer
        drawer.open()
        tryCompare(drawer, "position", 1)
        const item = findNamed(drawer.contentItem, "footerItem")
        verify(item)
        const at = item.mapToItem(drawer.contentItem, 0, 0)
        const margin = Lumo.Units.largeSpacing
        tryVerify(function() { return item.width > 0 })
        compare(at.x, margin)
        compare(drawer.contentItem.width - (at.x + item.width), margin)
        verify(drawer.contentItem.height - (at.y + item.height) >= margin, "above the bottom: " + at.y)
    }

    // In a wide window the global drawer is docked: open, not modal, with the pages beside it.
    function test_dockedDrawerBesideContent() {
        const window = createWindow(windowComponent, 1000)
        const drawer = window.globalDrawer
        tryCompare(drawer, "position", 1)
        verify(!drawer.modal)
        verify(!findNamed(window.contentItem, "menuButton"), "no menu button for a docked drawer")
        const row = window.pageStack
        tryCompare(row, "x", drawer.width)
        compare(row.width, window.contentItem.width - drawer.width)
        // The page is usable beside it: a click reaches its button.
        const button = row.currentItem.button
        mouseClick(button)
        compare(button.clicks, 1)
        verify(drawer.visible && drawer.position === 1)

        // Collapsed into a rail of icons, it leaves more room.
        drawer.collapsible = true
        const full = drawer.width
        mouseClick(findNamed(drawer.contentItem, "collapseButton"))
        verify(drawer.collapsed)
        verify(drawer.width < full)
        tryCompare(row, "x", drawer.width)

        // Narrowing the window makes it modal and closed.
        window.width = 360
        tryCompare(drawer, "modal", true)
        tryCompare(drawer, "position", 0)
        tryCompare(row, "x", 0)
    }

    // The context drawer lists the current page's contextual actions and is disabled for a
    // page without any.
    function test_contextDrawerFollowsPage() {
        const window = createWindow()
        const drawer = window.contextDrawer
        const row = window.pageStack
        verify(!drawer.enabled, "the first page has no contextual actions")
        verify(!findNamed(window.contentItem, "contextDrawerButton"))
        compare(drawer.edge, Qt.RightEdge)

        row.push(actionsPage)
        tryVerify(function() { return drawer.enabled })
        const button = findNamed(window.contentItem, "contextDrawerButton")
        verify(button)
        mouseClick(button)
        tryCompare(drawer, "position", 1)
        compare(rowTexts(drawer), ["Rename", "Delete"])
        // Opening from the right: it covers the right part of the window.
        const left = drawer.contentItem.mapToItem(window.contentItem, 0, 0).x
        verify(left > 0 && Math.abs(left + drawer.contentItem.width - window.width) <= drawer.rightPadding + 1, "at " + left)
        mouseClick(findRow(drawer, "Rename"))
        compare(lastTriggered, "Rename")
        tryCompare(drawer, "position", 0)

        row.pop()
        tryVerify(function() { return !drawer.enabled })
        drawer.open()
        tryVerify(function() { return !drawer.visible && !drawer.drawerOpen }, 1000, "nothing to show, nothing opens")

        // Opened at once after a page with actions comes, it opens and lists them.
        row.push(actionsPage)
        drawer.open()
        tryCompare(drawer, "position", 1)
        tryVerify(function() { return rowTexts(drawer).join() === "Rename,Delete" })
        wait(50)
        verify(drawer.drawerOpen, "and stays open")
    }

    // Every header the row shows offers the button that opens the context drawer, so that
    // the page's contextual actions can be reached without a touch screen's edge swipe.
    function test_contextDrawerButtonInEveryHeader_data() {
        return [
            { tag: "narrow, toolbar", width: 360, style: Lumo.ApplicationHeaderStyle.Auto },
            { tag: "wide, titles", width: 900, style: Lumo.ApplicationHeaderStyle.Auto },
            { tag: "wide, breadcrumb", width: 900, style: Lumo.ApplicationHeaderStyle.Breadcrumb }
        ]
    }
    function test_contextDrawerButtonInEveryHeader(data) {
        const window = createWindow(windowComponent, data.width)
        const drawer = window.contextDrawer
        const row = window.pageStack
        row.globalToolBar.style = data.style
        verify(!findNamed(window.contentItem, "contextDrawerButton"), "no contextual actions, no button")
        row.push(actionsPage)
        tryVerify(function() { return drawer.enabled })
        const button = findNamed(window.contentItem, "contextDrawerButton")
        verify(button, "a button for the contextual actions")
        waitForRendering(window.contentItem)
        mouseClick(button)
        tryCompare(drawer, "position", 1)
        compare(rowTexts(drawer), ["Rename", "Delete"])
        drawer.close()
        tryCompare(drawer, "position", 0)
    }

    // A split drawer takes its width from the content instead of covering it.
    function test_splitDrawerPushesContent() {
        const window = createWindow(splitWindow, 800)
        const drawer = window.globalDrawer
        const row = window.pageStack
        compare(row.x, 0)
        verify(!drawer.modal)
        drawer.drawerOpen = true
        tryCompare(drawer, "position", 1)
        compare(row.x, drawer.width)
        compare(drawer.pushedWidth, drawer.width)
        // The content stays usable: no dimmer takes the click, the drawer stays open.
        mouseClick(row, row.width / 2, row.height / 2)
        verify(drawer.visible && drawer.position === 1 && drawer.drawerOpen)
        keyClick(Qt.Key_Escape)
        tryCompare(drawer, "position", 0)
        compare(row.x, 0)
    }
}

// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Window 2.15
import QtTest 1.15
import org.zeq.lumorana 2.20 as Lumo

// The page row of an application window: widths, the stack operations, and every way back.
TestCase {
    id: testCase
    name: "PageRow"
    when: windowShown

    Component {
        id: windowComponent
        Lumo.ApplicationWindow {
            width: 360
            height: 480
            pageStack.defaultColumnWidth: 300
        }
    }
    Component {
        id: drawerWindowComponent
        Lumo.ApplicationWindow {
            width: 360
            height: 480
            globalDrawer: Lumo.GlobalDrawer { actions: [ Lumo.Action { text: "Somewhere" } ] }
            contextDrawer: Lumo.ContextDrawer {}
        }
    }
    Component {
        id: pageComponent
        Lumo.Page {
            property int number: 0
            title: "Page " + number
        }
    }
    Component {
        id: actionsComponent
        Lumo.Page {
            title: "Actions"
            leftAction: Lumo.Action { text: "Left" }
            mainAction: Lumo.Action { text: "Main" }
            rightAction: Lumo.Action { text: "Right" }
            actions: [ Lumo.Action { text: "Listed" } ]
            contextualActions: [ Lumo.Action { text: "Context" } ]
        }
    }
    Component {
        id: scrollingComponent
        Lumo.ScrollablePage {
            title: "Long"
            Rectangle {
                implicitHeight: 3000
                implicitWidth: 100
                color: "steelblue"
            }
        }
    }

    Component {
        id: listPageComponent
        Lumo.ScrollablePage {
            id: listPage
            title: "List"
            property int made: 0
            property alias list: list
            ListView {
                id: list
                model: 1000
                delegate: Rectangle {
                    width: ListView.view.width
                    height: 40
                    color: index % 2 ? "#0000ff" : "#ff0000"
                    Component.onCompleted: listPage.made += 1
                }
            }
        }
    }

    Component {
        id: sizedPageComponent
        Window {
            property alias page: page
            property alias block: block
            width: 400
            height: 400
            visible: true
            Lumo.Page {
                id: page
                Rectangle {
                    id: block
                    implicitWidth: 100
                    implicitHeight: 50
                }
            }
        }
    }

    Component {
        id: focusedItemWindowComponent
        Lumo.ApplicationWindow {
            property alias mine: mine
            property bool scope: false
            property int presses: 0
            width: 360
            height: 480
            initialPage: pageComponent
            Loader {
                id: mine
                focus: true
                sourceComponent: scope ? scopeComponent : itemComponent
                Component {
                    id: itemComponent
                    Item {
                        focus: true
                        Keys.onPressed: ++presses
                    }
                }
                Component {
                    id: scopeComponent
                    FocusScope {
                        focus: true
                        Item {
                            focus: true
                            Keys.onPressed: ++presses
                        }
                    }
                }
            }
        }
    }

    // The first shown item under item that matches; what is hidden hides its children too.
    function findShown(item, matches) {
        if (!item || !item.visible) {
            return null
        }
        if (matches(item)) {
            return item
        }
        const children = item.children || []
        for (let i = 0; i < children.length; ++i) {
            const found = findShown(children[i], matches)
            if (found) {
                return found
            }
        }
        return null
    }
    function findNamed(item, name) {
        return findShown(item, function(candidate) { return candidate.objectName === name })
    }

    function createWindow(width, component) {
        const window = createTemporaryObject(component || windowComponent, null, { width: width })
        verify(window)
        window.show()
        window.requestActivate()
        tryVerify(function() { return window.active })
        // waitForRendering waits for the next frame, and a settled window draws none.
        window.update()
        waitForRendering(window.contentItem)
        return window
    }

    function pushPages(window, count) {
        for (let i = 0; i < count; ++i) {
            window.pageStack.push(pageComponent, { number: window.pageStack.depth + 1 })
        }
        // The row slides to the new page.
        tryVerify(function() { return window.pageStack.lastVisibleItem === window.pageStack.lastItem })
        wait(Lumo.Units.longDuration * 2)
    }

    // The last pages that fit share the whole width: no strip of defaultColumnWidth is left.
    function test_columnsFillTheRow_data() {
        return [
            { tag: "one page, wide", width: 1000, pages: 1, widths: [1000] },
            { tag: "two pages, wide", width: 1000, pages: 2, widths: [300, 700] },
            { tag: "three pages, wide", width: 1000, pages: 3, widths: [300, 300, 400] },
            { tag: "more than fit, wide", width: 1000, pages: 5, widths: [300, 300, 300, 300, 400] },
            { tag: "narrow", width: 360, pages: 2, widths: [360, 360] }
        ]
    }
    function test_columnsFillTheRow(data) {
        const window = createWindow(data.width)
        pushPages(window, data.pages)
        const row = window.pageStack
        compare(row.wideMode, data.width >= 600)
        compare(row.depth, data.pages)
        for (let i = 0; i < data.pages; ++i) {
            tryCompare(row.get(i), "width", data.widths[i], 1000, "page " + i)
        }
        // The visible part ends exactly at the row's right edge.
        const last = row.lastItem
        const right = last.mapToItem(row, last.width, 0).x
        tryVerify(function() { return Math.abs(last.mapToItem(row, last.width, 0).x - row.width) < 1 })
    }

    function test_stackOperations() {
        const window = createWindow(1000)
        const row = window.pageStack
        const pages = [pageComponent, pageComponent, pageComponent]
        const last = row.push(pages)
        compare(row.depth, 3)
        verify(last === row.lastItem)
        verify(row.currentItem === last)
        compare(row.currentIndex, 2)

        const replacement = row.replace(pageComponent, { number: 42 })
        compare(row.depth, 3)
        compare(row.lastItem.title, "Page 42")
        verify(row.currentItem === replacement)

        row.pop()
        compare(row.depth, 2)
        row.pop(row.get(0))
        compare(row.depth, 1)
        verify(row.firstVisibleItem === row.get(0))
        verify(row.lastVisibleItem === row.get(0))

        row.clear()
        compare(row.depth, 0)
        compare(row.currentItem, null)
        compare(row.lastItem, null)
    }

    // A page inserted into the row takes the position asked for, whether the row makes it or
    // the application hands it in; positions past the end append.
    Component {
        id: handedComponent
        Lumo.Page {
            title: "Handed in"
        }
    }
    function test_insertPage_data() {
        return [
            { tag: "made, at the start", made: true, position: 0, index: 0 },
            { tag: "made, in the middle", made: true, position: 1, index: 1 },
            { tag: "made, past the end", made: true, position: 9, index: 2 },
            { tag: "handed in, at the start", made: false, position: 0, index: 0 },
            { tag: "handed in, in the middle", made: false, position: 1, index: 1 }
        ]
    }
    function test_insertPage(data) {
        const window = createWindow(1000)
        const row = window.pageStack
        row.push([pageComponent, pageComponent])
        const current = row.currentItem
        const page = data.made ? row.insertPage(data.position, pageComponent, { number: 7 })
                               : row.insertPage(data.position, createTemporaryObject(handedComponent, testCase))
        verify(page)
        compare(row.depth, 3)
        verify(row.get(data.index) === page, "inserted at " + data.index)
        verify(row.currentItem === current, "the current page stays current")
        if (data.made) {
            compare(page.title, "Page 7")
        }
    }

    // In a narrow window the header's back button and the Back key leave the current page.
    function test_narrowBack_data() {
        return [
            { tag: "back button", how: "button" },
            { tag: "Back key", how: "key" },
            { tag: "Alt+Left", how: "alt" }
        ]
    }
    function test_narrowBack(data) {
        const window = createWindow(360)
        const row = window.pageStack
        pushPages(window, 1)
        verify(!findNamed(window.contentItem, "backButton"), "no back button on the first page")
        pushPages(window, 1)
        compare(row.depth, 2)
        const back = findNamed(window.contentItem, "backButton")
        verify(back, "a back button once there is a page to go back to")
        if (data.how === "button") {
            mouseClick(back)
        } else if (data.how === "key") {
            keyClick(Qt.Key_Back)
        } else {
            keyClick(Qt.Key_Left, Qt.AltModifier)
        }
        tryCompare(row, "depth", 1)
        compare(row.currentItem.title, "Page 1")
        tryVerify(function() { return !findNamed(window.contentItem, "backButton") })
    }

    // The mouse's back button and a swipe to the right step back without popping.
    function test_narrowStepBack() {
        const window = createWindow(360)
        const row = window.pageStack
        pushPages(window, 3)
        compare(row.currentIndex, 2)
        const page = row.currentItem
        mouseClick(page, page.width / 2, page.height / 2, Qt.BackButton)
        tryCompare(row, "currentIndex", 1)
        compare(row.depth, 3)
        const forward = findNamed(window.contentItem, "forwardButton")
        verify(forward, "a forward button when a later page exists")
        mouseClick(forward)
        tryCompare(row, "currentIndex", 2)

        // A finger swiping right drags the previous page into view.
        const touch = touchEvent(page)
        const y = page.height / 2
        touch.press(0, page, 40, y).commit()
        for (let x = 60; x <= 240; x += 20) {
            touch.move(0, page, x, y).commit()
        }
        touch.release(0, page, 240, y).commit()
        tryVerify(function() { return row.currentIndex < 2 && !row.columnView.moving })
        compare(row.depth, 3)
    }

    // In a wide window the back button appears when pages lie left of the visible ones.
    function test_wideBack() {
        const window = createWindow(1000)
        const row = window.pageStack
        pushPages(window, 3)
        verify(!findNamed(window.contentItem, "backButton"), "all pages in view")
        pushPages(window, 2)
        tryVerify(function() { return row.firstVisibleItem !== row.get(0) })
        const back = findNamed(window.contentItem, "backButton")
        verify(back, "pages out of view on the left")
        const firstVisible = row.__indexOf(row.firstVisibleItem)
        mouseClick(back)
        compare(row.depth, 5, "a wide row brings pages back into view without popping")
        tryVerify(function() { return row.__indexOf(row.firstVisibleItem) < firstVisible })
    }

    function findTitle(item, text) {
        return findShown(item, function(candidate) { return candidate.text === text && candidate.truncated !== undefined })
    }

    // A phone's header gives the title the room its buttons leave, also once a back button has
    // come with the second page.
    function test_narrowTitleFits() {
        const window = createWindow(360, drawerWindowComponent)
        const text = "Navigation and more"
        window.pageStack.push(pageComponent, { title: "First" })
        window.pageStack.push(pageComponent, { title: text })
        tryVerify(function() { return window.pageStack.lastVisibleItem === window.pageStack.lastItem })
        wait(Lumo.Units.longDuration * 2)
        verify(findNamed(window.contentItem, "menuButton"))
        verify(findNamed(window.contentItem, "backButton"))
        const title = findTitle(window.contentItem, text)
        verify(title, "the header shows the current page's title")
        tryVerify(function() { return !title.truncated }, 1000, "title " + title.width + " px of " + title.implicitWidth)
        verify(title.parent.implicitWidth < window.width, "the header needs " + title.parent.implicitWidth + " px")
    }

    // Wide rows title every visible page in one header; narrow rows show the current title.
    function test_headerTitles() {
        const window = createWindow(1000)
        const row = window.pageStack
        pushPages(window, 2)
        compare(row.globalToolBar.actualStyle, Lumo.ApplicationHeaderStyle.Titles)
        verify(!row.get(0).header.visible, "pages leave their title to the row's header")
        window.width = 360
        tryCompare(row.globalToolBar, "actualStyle", Lumo.ApplicationHeaderStyle.ToolBar)
        verify(findNamed(window.contentItem, "backButton"))
        row.globalToolBar.showNavigationButtons = Lumo.ApplicationHeaderStyle.NoNavigationButtons
        verify(!findNamed(window.contentItem, "backButton"), "navigation buttons can be switched off")
        row.globalToolBar.showNavigationButtons = Lumo.ApplicationHeaderStyle.ShowBackButton
        verify(findNamed(window.contentItem, "backButton"))
        row.globalToolBar.style = Lumo.ApplicationHeaderStyle.None
        verify(row.currentItem.header.visible, "without a row header a page draws its own title bar")
        verify(!findNamed(window.contentItem, "backButton"))
    }

    // The breadcrumb has a crumb per page and follows pushes and pops without building its
    // crumbs again: a row filled at once costs one crumb per page, not one list per page.
    function test_breadcrumbFollowsTheRow() {
        const window = createWindow(1200)
        const row = window.pageStack
        row.globalToolBar.style = Lumo.ApplicationHeaderStyle.Breadcrumb
        pushPages(window, 2)
        const crumbs = findShown(window.contentItem, function(candidate) {
            return candidate instanceof ListView && candidate.orientation === ListView.Horizontal
        })
        verify(crumbs, "the breadcrumb is shown")
        compare(crumbs.count, 2)
        const firstCrumb = crumbs.itemAtIndex(0)
        verify(firstCrumb)
        row.push([pageComponent, pageComponent, pageComponent])
        compare(crumbs.count, 5)
        compare(crumbs.itemAtIndex(0), firstCrumb, "the first crumb is the same item")
        row.pop(row.get(1))
        compare(crumbs.count, 2)
        compare(crumbs.itemAtIndex(0), firstCrumb)
        row.clear()
        compare(crumbs.count, 0)
    }

    // A list as the only child of a scrollable page fills the page, shows its rows and scrolls
    // by itself, making only the rows in sight; it is the page's flickable.
    function test_listViewInScrollablePage() {
        const window = createWindow(360)
        const page = window.pageStack.push(listPageComponent)
        const list = page.list
        compare(page.flickable, list)
        tryVerify(function() { return list.height > 200 }, 5000, "the list fills the page")
        compare(list.width, page.width)
        tryVerify(function() { return list.itemAtIndex(0) !== null && list.itemAtIndex(0).visible })
        waitForRendering(window.contentItem)
        const image = grabImage(window.contentItem)
        for (const row of [0, 1]) {
            const point = list.mapToItem(window.contentItem, 10, row * 40 + 20)
            compare(String(image.pixel(point.x, point.y)), row ? "#0000ff" : "#ff0000", "row " + row + " is drawn")
        }
        list.positionViewAtIndex(500, ListView.Beginning)
        verify(list.contentY > 0, "the list scrolls")
        verify(list.itemAtIndex(500) !== null)
        verify(page.made < 100, "only the rows in sight are made: " + page.made)
    }

    // A page's implicit size follows its content, its paddings and the title bar it shows, as
    // Qt's page does, also when the content changes size later.
    function test_pageImplicitSizeFollowsContent_data() {
        return [
            { tag: "without title bar", titleBar: false, width: 100, height: 50 },
            { tag: "with title bar", titleBar: true, width: 100, height: 50 },
            { tag: "wide content", titleBar: false, width: 900, height: 20 },
            { tag: "tall content", titleBar: true, width: 30, height: 1200 }
        ]
    }
    function test_pageImplicitSizeFollowsContent(data) {
        const window = createTemporaryObject(sizedPageComponent, testCase)
        verify(window)
        const page = window.page
        page.showTitleBar = data.titleBar
        const expected = function() {
            const header = data.titleBar ? page.header.implicitHeight + page.spacing : 0
            return { width: Math.max(window.block.implicitWidth + page.leftPadding + page.rightPadding,
                                     data.titleBar ? page.header.implicitWidth : 0),
                     height: window.block.implicitHeight + page.topPadding + page.bottomPadding + header }
        }
        compare(page.header.implicitHeight > 0, data.titleBar)
        compare(page.implicitWidth, expected().width)
        compare(page.implicitHeight, expected().height)
        window.block.implicitWidth = data.width
        window.block.implicitHeight = data.height
        compare(page.implicitWidth, expected().width)
        compare(page.implicitHeight, expected().height)
        verify(page.implicitHeight >= data.height, "the page grows with its content")
    }

    // The application's own item declared with focus keeps it, as in Qt's ApplicationWindow:
    // its keys work, also after a push, while a row with nothing else focused gives the focus to
    // its current page.
    function test_applicationItemKeepsTheFocus_data() {
        return [
            { tag: "item", scope: false, push: false },
            { tag: "focus scope", scope: true, push: false },
            { tag: "item, after a push", scope: false, push: true }
        ]
    }
    function test_applicationItemKeepsTheFocus(data) {
        const window = createTemporaryObject(focusedItemWindowComponent, null, { scope: data.scope })
        verify(window)
        window.show()
        window.requestActivate()
        tryVerify(function() { return window.active })
        if (data.push) {
            window.pageStack.push(pageComponent)
            compare(window.pageStack.depth, 2)
        }
        tryVerify(function() { return window.mine.item !== null && window.mine.activeFocus }, 2000, "the item keeps the focus")
        verify(!window.pageStack.currentItem.activeFocus)
        keyClick(Qt.Key_A)
        compare(window.presses, 1)
    }
    function test_pushedPageTakesTheFocus() {
        const window = createWindow(360)
        const page = window.pageStack.push(pageComponent)
        tryVerify(function() { return page.activeFocus }, 2000, "the page pushed into a row without other focus has it")
    }

    // The toolbar header shows the page's left, main and right actions, then its list, then
    // (with no context drawer to take them) its contextual actions.
    function test_toolBarShowsPageActions() {
        const window = createWindow(360)
        const row = window.pageStack
        row.push(actionsComponent)
        wait(Lumo.Units.longDuration * 2)
        const header = findHeader(row)
        verify(header.actionToolBar, "a toolbar header in a narrow row")
        const texts = []
        for (let i = 0; i < header.actionToolBar.actions.length; ++i) {
            texts.push(header.actionToolBar.actions[i].text)
        }
        compare(texts, ["Left", "Main", "Right", "Listed", "Context"])
    }

    Component {
        id: colouredActionsComponent
        Lumo.Page {
            title: "Colours"
            actions: [
                Lumo.Action { text: "Own"; icon.name: "edit-copy"; icon.color: "#ff0000" },
                Lumo.Action { text: "Tinted"; icon.name: "edit-copy"; icon.color: "#ff0000"; iconColor: "#0000ff" },
                Lumo.Action { text: "Plain"; icon.name: "edit-copy" },
                Lumo.Action { text: "Hinted"; icon.name: "edit-copy"; iconColor: "#0000ff"; displayHint: Lumo.DisplayHint.IconOnly }
            ]
        }
    }

    // A toolbar button draws its action's icon colour; iconColor, when given, goes before it.
    function test_toolBarIconColours_data() {
        return [
            { tag: "icon colour of the action", text: "Own", colour: "#ff0000" },
            { tag: "iconColor before it", text: "Tinted", colour: "#0000ff" },
            { tag: "neither: the style's colour", text: "Plain", colour: "transparent" },
            { tag: "iconColor on an icon-only button", text: "Hinted", colour: "#0000ff" }
        ]
    }
    function test_toolBarIconColours(data) {
        const window = createWindow(1000)
        const row = window.pageStack
        row.push(colouredActionsComponent)
        wait(Lumo.Units.longDuration * 2)
        const button = findButtonOf(window.contentItem, data.text)
        verify(button, "a button for " + data.text)
        verify(Qt.colorEqual(button.icon.color, data.colour), "icon colour " + button.icon.color)
    }

    function findButtonOf(item, text) {
        if (item.lumoAction !== undefined && item.lumoAction && item.lumoAction.text === text && item.visible) {
            return item
        }
        for (let i = 0; i < item.children.length; ++i) {
            const found = findButtonOf(item.children[i], text)
            if (found) {
                return found
            }
        }
        return null
    }

    // On a phone the header slides away while the page scrolls down and returns on the way up.
    function test_headerHidesOnScroll() {
        const window = createWindow(360)
        const row = window.pageStack
        row.push(scrollingComponent)
        wait(Lumo.Units.longDuration * 2)
        const header = findHeader(row)
        verify(header)
        header.hidesOnScroll = true
        const full = header.height
        verify(full > 0)
        const page = row.currentItem
        mouseDrag(page, page.width / 2, page.height - 20, 0, -300)
        tryVerify(function() { return header.height < full })
        mouseDrag(page, page.width / 2, 100, 0, 200)
        tryCompare(header, "height", full)
    }

    function findHeader(item) {
        if (item.preferredHeight !== undefined && item.hidesOnScroll !== undefined) {
            return item
        }
        for (let i = 0; i < item.children.length; ++i) {
            const found = findHeader(item.children[i])
            if (found) {
                return found
            }
        }
        return null
    }
}

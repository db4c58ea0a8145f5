// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Window 2.15
import QtTest 1.15
import QtQuick.Controls 2.15 as QQC2
import org.zeq.lumorana 2.20 as Lumo

// Application windows and items: passive notifications, the router window, the embedded
// application, the wide/narrow rule and the palette their controls read.
TestCase {
    id: testCase
    name: "Windows"
    when: windowShown
    // Narrower than the wide layout (forty grid units), whatever size the font gives the units.
    width: Lumo.Units.gridUnit * 35
    height: 400

    property int callbacks: 0

    Component {
        id: windowComponent
        Lumo.ApplicationWindow {
            width: 400
            height: 400
            initialPage: Component {
                Lumo.Page {
                    title: "Start"
                    property alias button: button
                    QQC2.Button { id: button; text: "Button" }
                }
            }
        }
    }
    Component {
        id: routerComponent
        Lumo.RouterWindow {
            width: 400
            height: 400
            initialRoute: "home"
            routes: [
                Lumo.PageRoute { name: "home"; Component { Lumo.Page { title: "Home" } } },
                Lumo.PageRoute { name: "detail"; Component { Lumo.Page { title: "Detail" } } }
            ]
        }
    }
    Component {
        id: hostComponent
        Window { width: 400; height: 400 }
    }
    Component {
        id: itemComponent
        Lumo.ApplicationItem {
            anchors.fill: parent
            header: Rectangle { height: 30; color: "orange" }
            globalDrawer: Lumo.GlobalDrawer { title: "Embedded" }
            initialPage: Component { Lumo.Page { title: "Inside" } }
        }
    }

    function init() {
        callbacks = 0
    }

    function createWindow(component) {
        const window = createTemporaryObject(component || windowComponent, null)
        verify(window)
        window.show()
        window.requestActivate()
        tryVerify(function() { return window.active })
        // waitForRendering waits for the next frame, and a settled window draws none.
        window.update()
        waitForRendering(window.contentItem)
        return window
    }
    // The embedded application in a window of its own: the test case itself is an item that is
    // never shown, and the bars of an item that is not shown count as hidden.
    function createApplicationItem(properties) {
        const host = createTemporaryObject(hostComponent, null)
        verify(host)
        host.show()
        const app = createTemporaryObject(itemComponent, host.contentItem, properties || {})
        verify(app)
        return app
    }
    function findNamed(item, name) {
        if (item.objectName === name) {
            return item
        }
        for (let i = 0; i < item.children.length; ++i) {
            const found = findNamed(item.children[i], name)
            if (found) {
                return found
            }
        }
        return null
    }

    // One notification at a time; the next waits for the first to time out.
    function test_notificationsQueueAndTimeOut() {
        const window = createWindow()
        window.showPassiveNotification("First", 300)
        window.showPassiveNotification("Second", 300)
        compare(window.passiveNotification.message, "First")
        const toast = findNamed(window.contentItem, "passiveNotification")
        verify(toast.visible)
        // It is drawn: the notification's dark colour is on screen.
        const image = grabImage(window.contentItem)
        const centre = toast.mapToItem(window.contentItem, 4, toast.height / 2)
        verify(Qt.colorEqual(image.pixel(centre.x, centre.y), toast.color), "drawn " + image.pixel(centre.x, centre.y))

        tryVerify(function() { return window.passiveNotification && window.passiveNotification.message === "Second" }, 3000)
        tryCompare(window, "passiveNotification", null, 3000)
        verify(!toast.visible)
    }

    // A tap, a sideways swipe or hidePassiveNotification() dismiss; the action runs its callback.
    function test_notificationsDismissAndAction() {
        const window = createWindow()
        const toast = findNamed(window.contentItem, "passiveNotification")
        window.showPassiveNotification("Tap me", "long")
        window.showPassiveNotification("Swipe me", "long")
        window.showPassiveNotification("Undo?", "long", "Undo", function() { testCase.callbacks++ })
        window.showPassiveNotification("Hidden", "long")

        mouseClick(toast, 10, toast.height / 2)
        compare(window.passiveNotification.message, "Swipe me")
        mouseDrag(toast, 10, toast.height / 2, toast.width * 0.6, 0)
        tryCompare(window.passiveNotification, "message", "Undo?")
        const action = findNamed(toast, "passiveNotificationAction")
        verify(action.visible)
        mouseClick(action)
        compare(callbacks, 1)
        compare(window.passiveNotification.message, "Hidden")

        window.hidePassiveNotification()
        compare(window.passiveNotification, null)
        verify(!toast.visible)
    }

    // A hundred thousand notifications queue without copying the queue on each: they wait in
    // their order, past the point where the shown front of the queue is dropped, and hiding
    // drops them all.
    function test_notificationsQueueMany() {
        const window = createWindow()
        const area = findNamed(window.contentItem, "passiveNotification").parent
        const count = 100000
        for (let i = 0; i < count; ++i) {
            window.showPassiveNotification("Note " + i, "long")
        }
        compare(window.passiveNotification.message, "Note 0")
        compare(area.waiting, count - 1)
        for (let i = 1; i <= 3000; ++i) {
            area.dismiss()
            if (window.passiveNotification.message !== "Note " + i) {
                fail("after " + i + " dismissals: " + window.passiveNotification.message)
            }
        }
        compare(area.waiting, count - 3001)
        window.showPassiveNotification("Last", "long")
        compare(area.waiting, count - 3000)
        window.hidePassiveNotification()
        compare(window.passiveNotification, null)
        compare(area.waiting, 0)
        window.showPassiveNotification("Again", "long")
        compare(window.passiveNotification.message, "Again")
        compare(area.waiting, 0)
    }

    // A shown notification takes its room from the pages: the page row ends above it, so the
    // last row of a page is never under it, and gets the room back once it goes.
    function test_notificationReservesRoom() {
        const window = createWindow()
        const row = window.pageStack
        const fullHeight = row.height
        const toast = findNamed(window.contentItem, "passiveNotification")
        window.showPassiveNotification("Saved", "long")
        verify(toast.visible)
        const rowBottom = row.mapToItem(window.contentItem, 0, row.height).y
        const toastTop = toast.mapToItem(window.contentItem, 0, 0).y
        verify(rowBottom <= toastTop, "the pages end at " + rowBottom + ", the notification starts at " + toastTop)
        verify(row.height < fullHeight)
        window.hidePassiveNotification()
        compare(row.height, fullHeight)
    }

    // The router window's page row shows the initial route and follows navigation.
    function test_routerWindow() {
        const window = createWindow(routerComponent)
        compare(window.pageStack.depth, 1)
        compare(window.pageStack.currentItem.title, "Home")
        window.router.pushRoute("detail")
        compare(window.pageStack.depth, 2)
        compare(window.pageStack.currentItem.title, "Detail")
        verify(window.router.routeActive(["home", "detail"]))
    }

    // wideScreen is the one wide/narrow rule: more than 40 grid units.
    function test_wideScreen() {
        const window = createWindow()
        // The window's width notifies once the window system has resized it.
        window.width = Lumo.Units.gridUnit * 40 + 10
        tryVerify(function() { return window.wideScreen })
        window.width = Lumo.Units.gridUnit * 40 - 10
        tryVerify(function() { return !window.wideScreen })
        compare(window.width, Lumo.Units.gridUnit * 40 - 10)
        verify(window.pageStack.currentItem.__application === window, "pages find their window")
    }

    // Window, page and drawer controls read the attached theme's own palette.
    function test_paletteFollowsTheme() {
        const window = createWindow()
        const page = window.pageStack.currentItem
        for (const item of [window, page, page.button]) {
            const theme = item === window ? window.Lumo.Theme : item.Lumo.Theme
            verify(Qt.colorEqual(item.palette.window, theme.backgroundColor), "window role of " + item)
            verify(Qt.colorEqual(item.palette.windowText, theme.textColor), "text role of " + item)
            verify(Qt.colorEqual(item.palette.highlight, theme.highlightColor), "highlight role of " + item)
        }
        // The page is in the View set, the window in the Window set: each reads its own.
        verify(Qt.colorEqual(page.palette.base, page.Lumo.Theme.backgroundColor))
        verify(!Qt.colorEqual(page.palette.window, window.palette.window))
    }

    // Embedded: the header sits on top, the page row below, the drawer is modal in a narrow item.
    function test_applicationItem() {
        const app = createApplicationItem()
        verify(app)
        waitForRendering(app)
        compare(app.header.parent, app)
        compare(app.header.width, app.width)
        compare(app.contentItem.y, 30)
        compare(app.pageStack.depth, 1)
        compare(app.pageStack.currentItem.title, "Inside")
        verify(!app.wideScreen)
        verify(app.globalDrawer.modal)
        app.controlsVisible = false
        verify(!app.header.visible)
        compare(app.contentItem.y, 0)
        app.showPassiveNotification("Embedded note")
        compare(app.passiveNotification.message, "Embedded note")
    }

    // An application item as wide as a desktop window docks its global drawer beside the pages,
    // as a window does, though the drawer lives in the window's overlay; narrowed, it is modal.
    function test_applicationItemDocksItsDrawer() {
        const app = createApplicationItem()
        const host = app.Window.window
        host.width = 1280
        tryCompare(app, "wideScreen", true)
        const drawer = app.globalDrawer
        tryCompare(drawer, "modal", false)
        tryCompare(drawer, "position", 1)
        tryCompare(app.pageStack, "x", drawer.width)
        compare(drawer.y, app.header.height, "docked below the item's header")
        host.width = 400
        tryCompare(drawer, "modal", true)
        tryCompare(drawer, "position", 0)
        tryCompare(app.pageStack, "x", 0)
    }

    Component {
        id: barComponent
        Rectangle { height: 40; color: "teal" }
    }

    // Header and footer handed over or hidden after creation: the content takes exactly the
    // room the shown bars leave, and a bar that was replaced leaves the item.
    function test_applicationItemBarsChange_data() {
        return [
            { tag: "header", bar: "header", margin: "y" },
            { tag: "footer", bar: "footer", margin: "bottom" }
        ]
    }
    function test_applicationItemBarsChange(data) {
        const app = createApplicationItem({ header: null })
        verify(app)
        waitForRendering(app)
        function room() {
            return data.margin === "y" ? app.contentItem.y : app.height - app.contentItem.y - app.contentItem.height
        }
        compare(room(), 0)
        const first = createTemporaryObject(barComponent, testCase)
        app[data.bar] = first
        compare(first.parent, app)
        compare(room(), 40)

        // The application hides its own bar: no empty strip stays in its place.
        first.visible = false
        compare(room(), 0)
        first.visible = true
        compare(room(), 40)

        const second = createTemporaryObject(barComponent, testCase, { height: 20 })
        app[data.bar] = second
        compare(second.parent, app)
        compare(room(), 20)
        verify(first.parent !== app, "the replaced " + data.bar + " has left the item")
    }
}

// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import QtQuick.Window 2.15
import QtQuick.Templates 2.15 as T
import QtTest 1.15
import org.zeq.lumorana 2.20 as Lumo

// Categorized settings: a sidebar beside the category page in a wide window, a list that
// pushes the page in a narrow one; choosing another category replaces the page.
Item {
    id: scene
    width: 200
    height: 200

    Component {
        id: windowComponent
        Window {
            property alias settings: settings
            height: 600
            visible: true
            Settings {
                id: settings
            }
        }
    }

    // The settings of every case: three categories, from components and from a file.
    component Settings: Lumo.CategorizedSettings {
        anchors.fill: parent
        actions: [
            Lumo.SettingAction {
                text: "General"
                icon.name: "configure"
                pageComponent: Component { Lumo.GenericSettingsPage { title: "General page"; description: "How it starts" } }
            },
            Lumo.SettingAction {
                text: "Accounts"
                icon.name: "user"
                page: Qt.resolvedUrl("data/AccountsSettings.qml")
            },
            Lumo.SettingAction {
                text: "Notifications"
                icon.name: "mail-message"
                pageComponent: Component { Lumo.GenericSettingsPage { title: "Notifications page" } }
            }
        ]
    }

    Component {
        id: sceneSettingsComponent
        Settings {}
    }

    // The settings in a page of an application with a global drawer, as on a phone.
    Component {
        id: applicationComponent
        Lumo.ApplicationWindow {
            property Item settings: pageStack.currentItem ? pageStack.currentItem.settings : null
            width: 360
            height: 600
            globalDrawer: Lumo.GlobalDrawer {
                actions: [ Lumo.Action { text: "Elsewhere" } ]
            }
            initialPage: Lumo.Page {
                property alias settings: inPage
                title: "Preferences"
                padding: 0
                Settings {
                    id: inPage
                }
            }
        }
    }

    TestCase {
        id: testCase
        name: "CategorizedSettings"
        when: windowShown

        // Guarded: null once the page it holds is destroyed.
        property QtObject watched: null

        function createWindow(width) {
            const window = createTemporaryObject(windowComponent, scene, { width: width })
            verify(window)
            verify(waitForRendering(window.contentItem))
            return window
        }

        // The delegate of a category in the list.
        function categoryItem(settings, index) {
            const item = settings.__categoryList.itemAtIndex(index)
            compare(item.categoryAction, settings.actions[index])
            return item
        }

        function shownPageTitles(settings) {
            return settings.__pageRow.visibleItems.map(function(page) { return page.title })
        }

        function test_layout_data() {
            return [
                { tag: "wide", width: 1280, wide: true },
                { tag: "narrow", width: 360, wide: false }
            ]
        }

        function test_layout(data) {
            const window = createWindow(data.width)
            const settings = window.settings
            const row = settings.__pageRow
            compare(settings.wideMode, data.wide)
            if (data.wide) {
                // The sidebar and the first category side by side.
                compare(row.depth, 2)
                tryCompare(row, "visibleItems", [row.get(0), row.get(1)])
                compare(shownPageTitles(settings), ["Settings", "General page"])
                compare(row.get(0).width, settings.sidebarWidth)
                verify(row.get(1).x >= row.get(0).x + row.get(0).width)
                compare(settings.currentIndex, 0)
            } else {
                compare(row.depth, 1)
                compare(shownPageTitles(settings), ["Settings"])
                compare(settings.currentIndex, -1)
                compare(row.get(0).width, window.width)
            }

            // Choosing a category: the sidebar stays beside it, or the page covers the list.
            mouseClick(categoryItem(settings, 1))
            compare(settings.currentIndex, 1)
            compare(row.depth, 2)
            compare(settings.currentPage.title, "Accounts page")
            tryCompare(row, "currentIndex", 1)
            tryVerify(function() { return shownPageTitles(settings).join() === (data.wide ? "Settings,Accounts page" : "Accounts page") })
            watched = settings.currentPage

            // Another category replaces the page instead of adding one.
            if (data.wide) {
                mouseClick(categoryItem(settings, 2))
            } else {
                settings.backToCategories()
                tryCompare(row, "depth", 1)
                tryVerify(function() { return shownPageTitles(settings).join() === "Settings" })
                mouseClick(categoryItem(settings, 2))
            }
            compare(row.depth, 2)
            compare(settings.currentPage.title, "Notifications page")
            tryVerify(function() { return testCase.watched === null }, 1000, "the replaced page is gone")
            tryVerify(function() { return shownPageTitles(settings).join() === (data.wide ? "Settings,Notifications page" : "Notifications page") })
        }

        // On a narrow window a back button returns to the list, by click or Escape, and the
        // keyboard opens categories. Keys go to the test's own window, so it is made narrow.
        function test_narrowBack() {
            const window = scene.Window.window
            window.width = 360
            window.height = 600
            scene.width = 360
            scene.height = 600
            const settings = createTemporaryObject(sceneSettingsComponent, scene)
            verify(settings)
            waitForRendering(settings)
            const row = settings.__pageRow
            compare(settings.wideMode, false)
            mouseClick(categoryItem(settings, 0))
            compare(row.depth, 2)
            const back = Array.prototype.filter.call(settings.children, function(child) {
                return child.visible && child !== row && child.contentItem !== undefined
            })[0]
            verify(back && back.height > 0, "a back bar is shown")
            mouseClick(back.contentItem.children[0])
            tryCompare(row, "depth", 1)
            compare(back.height, 0)
            compare(settings.currentIndex, -1)

            const list = settings.__categoryList
            list.forceActiveFocus()
            // The list's focus goes back to the row last used, which becomes the current one.
            compare(list.currentIndex, 0)
            keyClick(Qt.Key_Down)
            keyClick(Qt.Key_Return)
            compare(settings.currentIndex, 1)
            compare(row.depth, 2)
            compare(settings.currentPage.title, "Accounts page")
            row.forceActiveFocus()
            keyClick(Qt.Key_Escape)
            tryCompare(row, "depth", 1)
            // The Back key of a phone does the same.
            mouseClick(categoryItem(settings, 2))
            compare(row.depth, 2)
            keyClick(Qt.Key_Back)
            tryCompare(row, "depth", 1)
            compare(settings.currentIndex, -1)
        }

        // The shown items under item that match; what is hidden or flat hides its children too.
        function shownItems(item, matches) {
            if (!item || !item.visible || item.height <= 0) {
                return []
            }
            let found = matches(item) ? [item] : []
            for (let i = 0; i < item.children.length; ++i) {
                found = found.concat(shownItems(item.children[i], matches))
            }
            return found
        }
        // Headers in sight: the pages a narrow row has slid away stay shown beside the window.
        function headers(window) {
            return shownItems(window.contentItem, function(item) {
                if (!(item instanceof T.ToolBar)) {
                    return false
                }
                const place = item.mapToItem(window.contentItem, 0, 0)
                return place.x < window.width && place.x + item.width > 0
            })
        }
        function menuButtons(window) {
            return shownItems(window.contentItem, function(item) { return item.objectName === "menuButton" })
        }

        // On a phone the settings add no header of a page row: in a page, the page's header
        // is the only one over the list, and the back bar is added once a category is open;
        // in a window of their own, the list's title bar, or the back bar in its place.
        function test_oneHeader_data() {
            return [
                { tag: "in a page", inPage: true, listHeaders: 1, categoryHeaders: 2, menus: 1 },
                { tag: "in a window of their own", inPage: false, listHeaders: 1, categoryHeaders: 1, menus: 0 }
            ]
        }
        function test_oneHeader(data) {
            let window = null
            if (data.inPage) {
                window = createTemporaryObject(applicationComponent, null)
                verify(window)
                window.show()
                verify(waitForRendering(window.contentItem))
            } else {
                window = createWindow(360)
            }
            tryVerify(function() { return window.settings !== null })
            const settings = window.settings
            compare(settings.wideMode, false)
            tryVerify(function() { return headers(window).length === data.listHeaders }, 5000, "headers over the list")
            compare(menuButtons(window).length, data.menus)

            mouseClick(categoryItem(settings, 0))
            tryCompare(settings.__pageRow, "currentIndex", 1)
            tryVerify(function() { return headers(window).length === data.categoryHeaders }, 5000, "headers over a category")
            compare(menuButtons(window).length, data.menus)
            // The back bar names the open category.
            const back = shownItems(window.contentItem, function(item) {
                return item instanceof T.AbstractButton && item.text === "General page"
            })
            compare(back.length, 1)
        }

        // Growing the window from narrow to wide opens a category beside the sidebar.
        function test_resize() {
            const window = createWindow(360)
            const settings = window.settings
            compare(settings.__pageRow.depth, 1)
            window.width = 1280
            tryCompare(settings, "wideMode", true)
            compare(settings.__pageRow.depth, 2)
            compare(settings.currentIndex, 0)
            window.width = 360
            tryCompare(settings, "wideMode", false)
            tryVerify(function() { return shownPageTitles(settings).join() === "General page" })
        }
    }
}

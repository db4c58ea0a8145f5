import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import QtQuick.Window 2.15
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
            keyClick(Qt.Key_Down)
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

// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Window 2.15
import QtTest 1.15
import QtQuick.Controls 2.15 as QQC2
import org.zeq.lumorana 2.21 as Lumo

// The window is the root of theme inheritance: a Theme set on an application window, or on an
// embedded application item, reaches its pages, their cards, the drawers and the dialogs opened
// in it; and the application's accent reaches them all.
TestCase {
    id: testCase
    name: "WindowRoot"
    when: windowShown

    readonly property color accent: "#6a1b9a"

    Component {
        id: windowComponent
        Lumo.ApplicationWindow {
            id: window
            width: 500
            height: 400
            Lumo.Theme.inherit: false
            Lumo.Theme.highlightColor: testCase.accent
            property alias dialog: dialog
            property alias sheet: sheet
            globalDrawer: Lumo.GlobalDrawer {
                title: "Drawer"
                actions: [Lumo.Action { text: "One" }]
            }
            initialPage: Component {
                Lumo.Page {
                    title: "Start"
                    property alias card: card
                    property alias label: label
                    property alias swatch: swatch
                    Lumo.Card {
                        id: card
                        width: 200
                        contentItem: Column {
                            Lumo.Label { id: label; text: "In a card" }
                            Rectangle { id: swatch; width: 40; height: 20; color: Lumo.Theme.highlightColor }
                        }
                    }
                }
            }
            Lumo.Dialog {
                id: dialog
                title: "Dialog"
                Lumo.Label { objectName: "dialogLabel"; text: "In a dialog" }
            }
            Lumo.OverlaySheet {
                id: sheet
                Lumo.Label { text: "In a sheet" }
            }
        }
    }

    Component {
        id: hostComponent
        Window { width: 500; height: 400 }
    }
    Component {
        id: itemComponent
        Lumo.ApplicationItem {
            anchors.fill: parent
            Lumo.Theme.inherit: false
            Lumo.Theme.highlightColor: testCase.accent
            globalDrawer: Lumo.GlobalDrawer { title: "Embedded" }
            initialPage: Component {
                Lumo.Page {
                    title: "Inside"
                    property alias card: card
                    Lumo.Card { id: card; width: 200 }
                }
            }
        }
    }

    function createWindow() {
        const window = createTemporaryObject(windowComponent, null)
        verify(window)
        window.show()
        tryVerify(function() { return window.visible })
        waitForRendering(window.contentItem)
        return window
    }

    function test_windowThemeReachesEverything() {
        const window = createWindow()
        const page = window.pageStack.currentItem
        verify(page)
        window.dialog.open()
        tryCompare(window.dialog, "opened", true)
        window.sheet.open()
        tryCompare(window.sheet, "opened", true)
        const reached = [
            ["page", page],
            ["card", page.card],
            ["label in the card", page.label],
            ["global drawer", window.globalDrawer],
            ["dialog", window.dialog],
            ["dialog content", window.dialog.contentItem],
            ["sheet content", window.sheet.contentItem]
        ]
        for (let i = 0; i < reached.length; ++i) {
            verify(reached[i][1], reached[i][0])
            tryCompare(reached[i][1].Lumo.Theme, "highlightColor", accent, 5000, reached[i][0])
        }
    }

    // Read back from the screen: what a card draws in its highlight colour is the window's.
    function test_windowAccentDrawnInACard() {
        const window = createWindow()
        const swatch = window.pageStack.currentItem.swatch
        tryCompare(swatch, "color", accent)
        waitForRendering(window.contentItem)
        const image = grabImage(window.contentItem)
        const point = swatch.mapToItem(window.contentItem, swatch.width / 2, swatch.height / 2)
        const pixel = image.pixel(point.x, point.y)
        verify(Qt.colorEqual(pixel, accent), "drawn " + pixel + ", expected " + accent)
    }

    function test_applicationItemIsARootToo() {
        const host = createTemporaryObject(hostComponent, null)
        host.show()
        const app = createTemporaryObject(itemComponent, host.contentItem)
        verify(app)
        tryVerify(function() { return app.pageStack.currentItem !== null })
        tryCompare(app.pageStack.currentItem.Lumo.Theme, "highlightColor", accent)
        tryCompare(app.pageStack.currentItem.card.Lumo.Theme, "highlightColor", accent)
        tryCompare(app.globalDrawer.Lumo.Theme, "highlightColor", accent)
        closeApplication(app)
    }

    // The application goes before its host window, as an application's own window would take it.
    function closeApplication(app) {
        app.destroy()
        // Deleted on the next turn of the event loop.
        wait(0)
    }

    // The application's accent reaches every themed item, Cards and drawers included, and the
    // scheme's own comes back when it is reset.
    function test_applicationAccent() {
        const host = createTemporaryObject(hostComponent, null)
        host.show()
        const app = createTemporaryObject(plainItemComponent, host.contentItem)
        tryVerify(function() { return app.pageStack.currentItem !== null })
        const card = app.pageStack.currentItem.card
        const own = card.Lumo.Theme.highlightColor
        Lumo.Appearance.accentColor = "#c2185b"
        compare(card.Lumo.Theme.highlightColor, "#c2185b")
        compare(app.globalDrawer.Lumo.Theme.highlightColor, "#c2185b")
        compare(app.pageStack.currentItem.Lumo.Theme.focusColor, "#c2185b")
        Lumo.Appearance.accentColor = undefined
        compare(card.Lumo.Theme.highlightColor, own)
        closeApplication(app)
    }

    Component {
        id: plainItemComponent
        Lumo.ApplicationItem {
            anchors.fill: parent
            globalDrawer: Lumo.GlobalDrawer { title: "Embedded" }
            initialPage: Component {
                Lumo.Page {
                    title: "Inside"
                    property alias card: card
                    Lumo.Card { id: card; width: 200 }
                }
            }
        }
    }
}

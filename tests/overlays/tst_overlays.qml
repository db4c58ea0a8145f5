// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Window 2.15
import QtQuick.Layouts 1.15
import QtQuick.Controls 2.15 as QQC2
import QtTest 1.15
import org.zeq.lumorana 2.20 as Lumo

Item {
    id: root
    width: 400
    height: 640

    readonly property real narrowWidth: 400
    readonly property real wideWidth: Lumo.Units.gridUnit * 40 + 300

    Rectangle {
        id: backdrop
        anchors.fill: parent
        color: "white"
    }
    QQC2.TextField {
        id: before
        objectName: "before"
        width: 200
        y: Lumo.Units.gridUnit
        x: Lumo.Units.gridUnit
    }

    Component {
        id: sheetComponent
        Lumo.OverlaySheet {
            title: "Sheet"
            Lumo.Label { text: "Short content" }
        }
    }
    Component {
        id: longSheetComponent
        Lumo.OverlaySheet {
            title: "Long"
            Column {
                Repeater {
                    model: 80
                    Lumo.Label { text: "Row " + index }
                }
            }
        }
    }
    Component {
        id: listSheetComponent
        Lumo.OverlaySheet {
            title: "List"
            ListView {
                model: 200
                delegate: Lumo.Label { text: "Item " + index; height: Lumo.Units.gridUnit * 2 }
            }
        }
    }
    Component {
        id: dialogComponent
        Lumo.Dialog {
            title: "Dialog"
            standardButtons: QQC2.Dialog.Ok | QQC2.Dialog.Cancel
            Lumo.Label { text: "Body" }
        }
    }
    Component {
        id: promptComponent
        Lumo.PromptDialog {
            title: "Rename"
            text: "New name?"
            showTextField: true
        }
    }
    Component {
        id: menuComponent
        Lumo.MenuDialog {
            id: menu
            title: "Share"
            property int copies: 0
            property int mails: 0
            actions: [
                Lumo.Action { text: "Copy"; icon.name: "edit-copy"; onTriggered: menu.copies++ },
                Lumo.Action { text: "Mail"; icon.name: "mail-message"; onTriggered: menu.mails++ }
            ]
        }
    }
    Component {
        id: sheetHeaderComponent
        Lumo.Heading { objectName: "ownHeader"; text: "Own header" }
    }
    Component {
        id: hiddenFirstMenuComponent
        Lumo.MenuDialog {
            id: hiddenFirst
            title: "Share"
            property int hidden: 0
            property int shown: 0
            actions: [
                Lumo.Action { text: "Hidden"; visible: false; onTriggered: hiddenFirst.hidden++ },
                Lumo.Action { text: "Shown"; onTriggered: hiddenFirst.shown++ }
            ]
        }
    }
    Component {
        id: hiddenMiddleMenuComponent
        Lumo.MenuDialog {
            id: hiddenMiddle
            title: "Share"
            property int first: 0
            property int hidden: 0
            property int last: 0
            actions: [
                Lumo.Action { text: "First"; onTriggered: hiddenMiddle.first++ },
                Lumo.Action { text: "Hidden"; visible: false; onTriggered: hiddenMiddle.hidden++ },
                Lumo.Action { text: "Last"; onTriggered: hiddenMiddle.last++ }
            ]
        }
    }
    // Holds an object weakly: the property reads null once the object is deleted.
    Component {
        id: weakHolder
        QtObject {
            property QtObject held
        }
    }
    SignalSpy { id: acceptedSpy; signalName: "accepted" }
    SignalSpy { id: rejectedSpy; signalName: "rejected" }
    SignalSpy { id: closedSpy; signalName: "closed" }

    TestCase {
        name: "Overlays"
        when: windowShown

        // Every test window shares one X server: take the keyboard before typing.
        function activate() {
            const window = root.Window.window
            // Asked again while waiting: another test's window may take it back meanwhile.
            tryVerify(function() {
                if (!window.active) {
                    window.requestActivate()
                }
                return window.active
            }, 20000, "the test window becomes active")
        }

        function init() {
            activate()
            root.Window.window.width = root.narrowWidth
            root.width = root.narrowWidth
            tryCompare(root.Window.window, "width", root.narrowWidth)
        }

        function makeWide() {
            root.Window.window.width = root.wideWidth
            root.width = root.wideWidth
            tryCompare(root.Window.window, "width", root.wideWidth)
        }

        function openPopup(component, properties) {
            const popup = createTemporaryObject(component, root, properties || {})
            verify(popup)
            popup.open()
            tryCompare(popup, "opened", true)
            return popup
        }

        function windowHeight() {
            return root.Window.window.height
        }

        // A header or footer given to an open sheet shows, another one given later replaces it,
        // and taking it away brings back what was there before (the title, or no footer).
        function test_sheetSlotsSetAndCleared_data() {
            return [ { tag: "header", slot: "header" }, { tag: "footer", slot: "footer" } ]
        }
        function test_sheetSlotsSetAndCleared(data) {
            const sheet = openPopup(sheetComponent)
            // Shown: visible itself and all the way up to the sheet.
            const shown = function(item) {
                for (let i = item; i; i = i.parent) {
                    if (!i.visible) {
                        return false
                    }
                    if (i === sheet.contentItem) {
                        return item.width > 0 && item.height > 0
                    }
                }
                return false
            }
            const title = sheet.__titleItem
            const header = data.slot === "header"
            verify(shown(title))
            const one = createTemporaryObject(sheetHeaderComponent, root)
            const other = createTemporaryObject(sheetHeaderComponent, root)
            sheet[data.slot] = one
            verify(shown(one))
            compare(shown(title), !header)
            sheet[data.slot] = other
            verify(shown(other))
            verify(!shown(one))
            sheet[data.slot] = null
            verify(shown(title), "the title shows")
            verify(!shown(one) && !shown(other))
            sheet[data.slot] = one
            verify(shown(one), "the first one shows again")
            verify(!shown(other))
            compare(shown(title), !header)
        }

        function test_narrowSheetSitsAtBottomAndCoversWidth() {
            const sheet = openPopup(sheetComponent)
            compare(sheet.x, 0)
            compare(sheet.width, root.Window.window.width)
            tryCompare(sheet, "y", windowHeight() - sheet.height)
            verify(sheet.height < windowHeight() / 2)
        }

        function test_dragDown_data() {
            return [
                { tag: "past half closes", fraction: 0.8, closes: true },
                { tag: "short drag springs back", fraction: 0.2, closes: false }
            ]
        }
        function test_dragDown(data) {
            const sheet = openPopup(sheetComponent)
            tryCompare(sheet, "y", windowHeight() - sheet.height)
            const area = findChild(sheet.contentItem, "sheetDragArea")
            verify(area)
            const distance = sheet.height * data.fraction
            // In the window's coordinates: the handle moves with the pointer.
            const start = area.mapToItem(root, area.width / 4, area.height / 2)
            mousePress(root, start.x, start.y)
            for (let step = 1; step <= 10; ++step) {
                mouseMove(root, start.x, start.y + distance * step / 10)
            }
            // The sheet follows the pointer.
            fuzzyCompare(sheet.y, windowHeight() - sheet.height + distance, 1)
            mouseRelease(root, start.x, start.y + distance)
            if (data.closes) {
                tryCompare(sheet, "visible", false)
            } else {
                tryCompare(sheet, "y", windowHeight() - sheet.height)
                verify(sheet.opened)
            }
        }

        function test_touchDragClosesSheet() {
            const sheet = openPopup(sheetComponent)
            tryCompare(sheet, "y", windowHeight() - sheet.height)
            const area = findChild(sheet.contentItem, "sheetDragArea")
            const start = area.mapToItem(root, area.width / 4, area.height / 2)
            const touch = touchEvent(root)
            touch.press(0, root, start.x, start.y).commit()
            wait(20)
            for (let step = 1; step <= 10; ++step) {
                touch.move(0, root, start.x, start.y + sheet.height * step / 10).commit()
                wait(20)
            }
            fuzzyCompare(sheet.y, windowHeight(), 1)
            touch.release(0, root, start.x, start.y + sheet.height).commit()
            tryCompare(sheet, "visible", false)
        }

        function test_wideSheetIsCentredAndBounded_data() {
            return [
                { tag: "default maximum", maximum: undefined },
                { tag: "small maximum", maximum: 300 }
            ]
        }
        function test_wideSheetIsCentredAndBounded(data) {
            makeWide()
            const sheet = openPopup(sheetComponent, data.maximum === undefined ? {} : { maximumWidth: data.maximum })
            tryCompare(sheet, "opacity", 1)
            verify(sheet.width <= sheet.maximumWidth)
            if (data.maximum !== undefined) {
                compare(sheet.width, data.maximum)
            }
            compare(sheet.x, Math.round((root.Window.window.width - sheet.width) / 2))
            compare(sheet.y, Math.round((windowHeight() - sheet.height) / 2))
            // No drag handle on a wide window.
            verify(!findChild(sheet.contentItem, "sheetDragArea").enabled)
        }

        function test_longContentScrollsInside_data() {
            return [
                { tag: "plain item", component: longSheetComponent },
                { tag: "list view", component: listSheetComponent }
            ]
        }
        function test_longContentScrollsInside(data) {
            const sheet = openPopup(data.component)
            tryCompare(sheet, "y", windowHeight() - sheet.height)
            verify(sheet.y >= 0)
            verify(sheet.height <= windowHeight())
            const scroller = findChild(sheet.contentItem, "sheetScroller")
            const view = scroller.contentIsView ? scroller.contentChild : scroller
            compare(scroller.contentIsView, data.component === listSheetComponent)
            verify(view.contentHeight > view.height)
            // The content never reaches past the sheet.
            verify(scroller.mapToItem(null, 0, scroller.height).y <= windowHeight())
            mouseDrag(view, view.width / 2, view.height * 0.8, 0, -view.height * 0.6)
            tryVerify(function() { return view.contentY > 0 })
            verify(sheet.opened)
        }

        function test_closes_data() {
            return [
                { tag: "sheet escape", component: sheetComponent, how: "escape" },
                { tag: "sheet back", component: sheetComponent, how: "back" },
                { tag: "sheet dimmer", component: sheetComponent, how: "dimmer" },
                { tag: "sheet close button", component: sheetComponent, how: "button", button: "sheetCloseButton" },
                { tag: "dialog escape", component: dialogComponent, how: "escape", rejects: true },
                { tag: "dialog back", component: dialogComponent, how: "back", rejects: true },
                { tag: "dialog dimmer", component: dialogComponent, how: "dimmer", rejects: true },
                { tag: "dialog close button", component: dialogComponent, how: "button", button: "dialogCloseButton", rejects: true }
            ]
        }
        function test_closes(data) {
            before.forceActiveFocus()
            verify(before.activeFocus)
            const popup = createTemporaryObject(data.component, root)
            closedSpy.target = popup
            closedSpy.clear()
            rejectedSpy.target = popup
            rejectedSpy.clear()
            popup.open()
            tryCompare(popup, "opened", true)
            // The focus goes into the popup.
            activate()
            verify(!before.activeFocus)
            verify(popup.activeFocus)
            switch (data.how) {
            case "escape": activate(); keyClick(Qt.Key_Escape); break
            case "back": activate(); keyClick(Qt.Key_Back); break
            case "dimmer": mouseClick(root, 4, 4); break
            case "button": mouseClick(findChild(popup.contentItem.parent, data.button)); break
            }
            closedSpy.wait()
            compare(closedSpy.count, 1)
            compare(rejectedSpy.count, data.rejects ? 1 : 0)
            // And comes back to where it was.
            activate()
            verify(before.activeFocus)
        }

        function test_dimmerDarkensWhatIsUnder() {
            const point = Qt.point(root.width / 2, 4)
            let image = grabImage(root)
            const clear = image.pixel(point.x, point.y)
            const sheet = openPopup(sheetComponent)
            tryCompare(sheet, "y", windowHeight() - sheet.height)
            verify(sheet.y > point.y)
            tryVerify(function() {
                image = grabImage(root)
                const dimmed = image.pixel(point.x, point.y)
                return dimmed.r < clear.r * 0.8 && dimmed.g < clear.g * 0.8 && dimmed.b < clear.b * 0.8
            }, 3000, "the dimmer darkens the page under the sheet")
            sheet.close()
            tryCompare(sheet, "visible", false)
            tryVerify(function() { return Qt.colorEqual(grabImage(root).pixel(point.x, point.y), clear) })
        }

        function test_promptDialogButtons_data() {
            return [
                { tag: "ok", button: QQC2.Dialog.Ok, accepted: 1, rejected: 0 },
                { tag: "cancel", button: QQC2.Dialog.Cancel, accepted: 0, rejected: 1 },
                { tag: "enter in the field", key: Qt.Key_Return, accepted: 1, rejected: 0 }
            ]
        }
        function test_promptDialogButtons(data) {
            const prompt = openPopup(promptComponent)
            acceptedSpy.target = prompt
            acceptedSpy.clear()
            rejectedSpy.target = prompt
            rejectedSpy.clear()
            const field = findChild(prompt.contentItem, "promptTextField")
            activate()
            tryVerify(function() { return field.activeFocus })
            activate()
            keyClick(Qt.Key_A)
            compare(prompt.textField.text, "a")
            if (data.key !== undefined) {
                activate()
                keyClick(data.key)
            } else {
                const button = prompt.standardButton(data.button)
                verify(button)
                mouseClick(button)
            }
            tryCompare(prompt, "visible", false)
            compare(acceptedSpy.count, data.accepted)
            compare(rejectedSpy.count, data.rejected)
        }

        function test_dialogSizeBoundedByWindow_data() {
            return [
                { tag: "preferred size fits", width: 300, height: 200, expectWidth: 300, expectHeight: 200 },
                { tag: "preferred size too big", width: 5000, height: 5000,
                  expectWidth: root.narrowWidth - Lumo.Units.gridUnit * 2, expectHeight: -1 }
            ]
        }
        function test_dialogSizeBoundedByWindow(data) {
            const dialog = openPopup(dialogComponent, { preferredWidth: data.width, preferredHeight: data.height })
            compare(dialog.width, data.expectWidth)
            compare(dialog.height, data.expectHeight >= 0 ? data.expectHeight : windowHeight() - Lumo.Units.gridUnit * 2)
            verify(dialog.x >= 0 && dialog.y >= 0)
            verify(dialog.x + dialog.width <= root.Window.window.width && dialog.y + dialog.height <= windowHeight())
        }

        // Lengths that are not numbers, infinite or absurd leave the dialog where it belongs, at
        // the size it has without them; none sets the popup placing itself for ever.
        function test_dialogGeometryWithHostileLengths_data() {
            return [
                { tag: "padding not a number", property: "padding", value: NaN },
                { tag: "padding huge negative", property: "padding", value: -1e300 },
                { tag: "spacing not a number", property: "spacing", value: NaN },
                { tag: "spacing infinite", property: "spacing", value: Infinity },
                { tag: "maximum width infinite", property: "maximumWidth", value: Infinity, sameWidth: true },
                { tag: "maximum width minus infinity", property: "maximumWidth", value: -Infinity, sameWidth: true },
                { tag: "maximum width not a number", property: "maximumWidth", value: NaN, sameWidth: true },
                { tag: "maximum width huge negative", property: "maximumWidth", value: -1e300, sameWidth: true }
            ]
        }
        function test_dialogGeometryWithHostileLengths(data) {
            const reference = openPopup(promptComponent)
            const dialog = openPopup(promptComponent)
            dialog[data.property] = data.value
            wait(50)
            for (const length of [dialog.x, dialog.y, dialog.width, dialog.height, dialog.implicitWidth, dialog.implicitHeight]) {
                verify(isFinite(length), "finite geometry: " + [dialog.x, dialog.y, dialog.width, dialog.height])
            }
            verify(dialog.width > 0 && dialog.height > 0)
            verify(dialog.x >= 0 && dialog.y >= 0)
            verify(dialog.x + dialog.width <= root.Window.window.width && dialog.y + dialog.height <= windowHeight())
            if (data.sameWidth) {
                compare(dialog.width, reference.width)
                compare(dialog.height, reference.height)
            }
        }

        function test_dialogStandardButtonsFollowProperty() {
            const dialog = openPopup(dialogComponent)
            verify(dialog.standardButton(QQC2.Dialog.Ok))
            verify(dialog.standardButton(QQC2.Dialog.Cancel))
            compare(dialog.standardButton(QQC2.Dialog.Save), null)
            dialog.standardButtons = QQC2.Dialog.Close
            compare(dialog.standardButton(QQC2.Dialog.Ok), null)
            verify(dialog.standardButton(QQC2.Dialog.Close))
        }

        // The standard buttons go with their dialog: none is left over after rounds of creating,
        // opening and destroying dialogs.
        function test_standardButtonsGoWithTheDialog_data() {
            return [
                { tag: "dialog", component: dialogComponent },
                { tag: "prompt dialog", component: promptComponent }
            ]
        }
        function test_standardButtonsGoWithTheDialog(data) {
            const holders = []
            for (let round = 0; round < 10; ++round) {
                const dialog = data.component.createObject(root)
                verify(dialog)
                dialog.open()
                tryCompare(dialog, "opened", true)
                for (const which of [QQC2.Dialog.Ok, QQC2.Dialog.Cancel]) {
                    const button = dialog.standardButton(which)
                    verify(button)
                    holders.push(createTemporaryObject(weakHolder, root, { held: button }))
                }
                dialog.close()
                tryCompare(dialog, "visible", false)
                dialog.destroy()
                wait(0)
            }
            tryVerify(function() {
                return holders.every(function(holder) { return holder.held === null })
            }, 5000, "every standard button is deleted")
        }

        // Mirrors an open popup through its own item. Qt 6 no longer mirrors a control for a
        // right-to-left locale; layout mirroring does on both majors, and both reach `mirrored`.
        function mirrorPopup(popup, on) {
            const item = popup.contentItem.parent
            item.LayoutMirroring.enabled = on
            item.LayoutMirroring.childrenInherit = on
        }

        // Mirrored after creation, the close button moves to the left end of the header and
        // the title to the right.
        function test_headerMirrors_data() {
            return [
                { tag: "dialog", component: dialogComponent, button: "dialogCloseButton", title: "Dialog" },
                { tag: "sheet", component: sheetComponent, button: "sheetCloseButton", title: "Sheet" }
            ]
        }
        function test_headerMirrors(data) {
            const popup = openPopup(data.component, { showCloseButton: true })
            const button = findChild(popup.contentItem.parent, data.button)
            verify(button)
            let title = null
            const look = function(item) {
                for (let i = 0; i < item.children.length && !title; ++i) {
                    if (item.children[i].text === data.title && item.children[i].level !== undefined) {
                        title = item.children[i]
                    }
                    look(item.children[i])
                }
            }
            look(popup.contentItem.parent)
            verify(title)
            const buttonX = function() { return button.mapToItem(popup.contentItem.parent, 0, 0).x }
            const titleX = function() { return title.mapToItem(popup.contentItem.parent, 0, 0).x }
            const width = popup.contentItem.parent.width
            verify(buttonX() > width / 2)
            verify(titleX() < width / 2)
            mirrorPopup(popup, true)
            verify(popup.mirrored)
            tryVerify(function() { return buttonX() < width / 2 }, 2000, "the close button at the left")
            verify(titleX() > buttonX())
            mirrorPopup(popup, false)
            tryVerify(function() { return buttonX() > width / 2 })
        }

        // The rows of a mirrored menu dialog put their icon at the right: by a right-to-left
        // locale (where this Qt mirrors controls by their locale) and by layout mirroring.
        function test_menuDialogRowMirrors_data() {
            return [ { tag: "locale", byLocale: true }, { tag: "layout mirroring", byLocale: false } ]
        }
        function test_menuDialogRowMirrors(data) {
            const menu = openPopup(menuComponent)
            const list = findChild(menu.contentItem, "menuDialogList")
            // Looked up each time: a change of direction makes the list build its rows anew.
            const shownRow = function() {
                const rows = list.contentItem.children
                for (let i = 0; i < rows.length; ++i) {
                    if (rows[i].text === "Copy") {
                        return rows[i]
                    }
                }
                return null
            }
            const iconAtRight = function() {
                const row = shownRow()
                return row !== null && row.contentItem.children[0].mapToItem(row, 0, 0).x > row.width / 2
            }
            tryVerify(function() { return shownRow() !== null })
            verify(!iconAtRight())
            const mirror = function(on) {
                if (data.byLocale) {
                    menu.locale = Qt.locale(on ? "ar_EG" : "en_GB")
                } else {
                    mirrorPopup(menu, on)
                }
            }
            mirror(true)
            if (data.byLocale && !menu.mirrored) {
                skip("this Qt mirrors a control by layout mirroring only, not by its locale")
            }
            tryVerify(function() { return shownRow() !== null && shownRow().mirrored })
            tryVerify(iconAtRight, 2000, "the icon at the right")
            mirror(false)
            tryVerify(function() { return shownRow() !== null && !shownRow().mirrored })
            tryVerify(function() { return !iconAtRight() })
        }

        // The keys work as soon as the menu opens: Enter chooses the first row shown, never a
        // hidden one, and Down moves on to the next row shown.
        function test_menuDialogKeysRightAfterOpening_data() {
            return [
                { tag: "enter", component: hiddenFirstMenuComponent, keys: [Qt.Key_Return], counts: { hidden: 0, shown: 1 } },
                { tag: "down, enter", component: menuComponent, keys: [Qt.Key_Down, Qt.Key_Return], counts: { copies: 0, mails: 1 } },
                { tag: "down past a hidden row", component: hiddenMiddleMenuComponent, keys: [Qt.Key_Down, Qt.Key_Return], counts: { first: 0, hidden: 0, last: 1 } },
                { tag: "down, up past a hidden row", component: hiddenMiddleMenuComponent, keys: [Qt.Key_Down, Qt.Key_Up, Qt.Key_Return], counts: { first: 1, hidden: 0, last: 0 } }
            ]
        }
        function test_menuDialogKeysRightAfterOpening(data) {
            activate()
            const menu = openPopup(data.component)
            for (const key of data.keys) {
                keyClick(key)
            }
            tryCompare(menu, "visible", false)
            for (const name in data.counts) {
                compare(menu[name], data.counts[name], name)
            }
        }

        function test_menuDialogRowTriggersOnce_data() {
            return [
                { tag: "click", how: "click" },
                { tag: "enter", how: "enter" }
            ]
        }
        function test_menuDialogRowTriggersOnce(data) {
            const menu = openPopup(menuComponent)
            const list = findChild(menu.contentItem, "menuDialogList")
            verify(list)
            tryVerify(function() { return list.itemAtIndex(1) !== null })
            const row = list.itemAtIndex(1)
            if (data.how === "click") {
                mouseClick(row)
            } else {
                activate()
                row.forceActiveFocus()
                activate()
                keyClick(Qt.Key_Return)
            }
            tryCompare(menu, "visible", false)
            compare(menu.mails, 1)
            compare(menu.copies, 0)
        }
    }
}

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
    width: 500
    height: 600

    ColumnLayout {
        id: column
        x: 10
        y: 10
        QQC2.TextField { id: plain; text: "plain" }
        Lumo.SearchField { id: search; delay: 300 }
        Lumo.PasswordField { id: password; text: "secret" }
        QQC2.TextField { id: paste }
        Lumo.SelectableLabel { id: selectable; text: "Copy these words" }
        Lumo.LinkButton { id: link; text: "A link" }
        Lumo.Chip { id: chip; text: "Tag" }
        Lumo.InlineMessage {
            id: message
            Layout.preferredWidth: 300
            text: "Long message text that wraps over several lines in this narrow message box, to be sure."
        }
    }

    Component {
        id: avatarComponent
        Lumo.Avatar {
            x: 300
            y: 10
            width: 64
            height: 64
            name: "Ada Lovelace"
            actions.secondary: QQC2.Action { icon.name: "mail-message"; text: "Write" }
        }
    }

    Component {
        id: loadingComponent
        Lumo.LoadingPlaceholder {
            x: 10
            y: 300
            width: 300
            determinate: true
            progressBar.value: 0.25
        }
    }

    SignalSpy { id: acceptedSpy; target: search; signalName: "accepted" }
    SignalSpy { id: removedSpy; target: chip; signalName: "removed" }
    SignalSpy { id: linkSpy; target: link; signalName: "clicked" }

    TestCase {
        name: "Controls"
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
            search.autoAccept = false
            search.delaySearch = false
            search.clear()
            search.autoAccept = true
            acceptedSpy.clear()
            removedSpy.clear()
            linkSpy.clear()
        }

        function actionButton(field, side, index) {
            const row = findChild(field, side)
            verify(row)
            let found = -1
            for (let i = 0; i < row.children.length; ++i) {
                if (row.children[i].action !== undefined && ++found === index) {
                    return row.children[i]
                }
            }
            return null
        }

        function test_fieldsAreAsWideAsATextField() {
            verify(plain.width > 0)
            compare(search.width, plain.width)
            compare(password.width, plain.width)
            search.text = "something long enough to matter for a field"
            compare(search.width, plain.width)
        }

        function test_searchClearActionEmptiesAndAccepts_data() {
            return [
                { tag: "accepting each change", delaySearch: false },
                { tag: "delayed search", delaySearch: true }
            ]
        }
        function test_searchClearActionEmptiesAndAccepts(data) {
            search.delaySearch = data.delaySearch
            search.forceActiveFocus()
            activate()
            keyClick(Qt.Key_A)
            activate()
            keyClick(Qt.Key_B)
            compare(search.text, "ab")
            const clear = actionButton(search, "rightActions", 0)
            verify(clear.visible)
            acceptedSpy.clear()
            mouseClick(clear)
            compare(search.text, "")
            compare(acceptedSpy.count, 1)
            verify(!clear.visible)
            verify(search.activeFocus)
        }

        function test_searchAccepts_data() {
            return [
                { tag: "each change", autoAccept: true, delaySearch: false, expected: 3 },
                { tag: "delayed once", autoAccept: true, delaySearch: true, expected: 1 },
                { tag: "only on enter", autoAccept: false, delaySearch: false, expected: 0 }
            ]
        }
        function test_searchAccepts(data) {
            search.autoAccept = data.autoAccept
            search.delaySearch = data.delaySearch
            search.forceActiveFocus()
            acceptedSpy.clear()
            activate()
            keyClick(Qt.Key_A)
            activate()
            keyClick(Qt.Key_B)
            activate()
            keyClick(Qt.Key_C)
            if (data.delaySearch) {
                compare(acceptedSpy.count, 0)
                acceptedSpy.wait(3000)
            }
            // Give a stray second timer the chance to fire.
            wait(search.delay * 2)
            compare(acceptedSpy.count, data.expected)
        }

        function test_searchFocusSequence() {
            plain.forceActiveFocus()
            activate()
            keySequence(StandardKey.Find)
            verify(search.activeFocus)
        }

        function test_passwordToggle() {
            compare(password.echoMode, TextInput.Password)
            const toggle = actionButton(password, "rightActions", 0)
            mouseClick(toggle)
            compare(password.showPassword, true)
            compare(password.echoMode, TextInput.Normal)
            mouseClick(toggle)
            compare(password.echoMode, TextInput.Password)
        }

        function test_selectableLabelCopies_data() {
            return [
                { tag: "select all with keys", how: "keys", expected: "Copy these words" },
                { tag: "mouse drag", how: "mouse", expected: "Copy" },
                // Past the end of the text and back: the selection follows the pointer.
                { tag: "mouse drag out and back", how: "out and back", expected: "Copy these" },
                { tag: "double click", how: "double click", expected: "these" },
                { tag: "shift click", how: "shift click", expected: "these words" }
            ]
        }
        function test_selectableLabelCopies(data) {
            paste.text = ""
            if (data.how === "keys") {
                selectable.forceActiveFocus()
                activate()
                keySequence(StandardKey.SelectAll)
            } else if (data.how === "mouse") {
                const end = selectable.positionToRectangle(4)
                mouseDrag(selectable, 1, selectable.height / 2, end.x - 1, 0)
            } else if (data.how === "out and back") {
                const y = selectable.height / 2
                mousePress(selectable, 1, y)
                mouseMove(selectable, selectable.width + 40, selectable.height + 40)
                mouseMove(selectable, selectable.positionToRectangle(10).x, y)
                mouseRelease(selectable, selectable.positionToRectangle(10).x, y)
            } else if (data.how === "double click") {
                const word = selectable.positionToRectangle(7)
                mouseDoubleClickSequence(selectable, word.x, selectable.height / 2)
            } else {
                mouseClick(selectable, selectable.positionToRectangle(5).x, selectable.height / 2)
                mouseClick(selectable, selectable.width - 1, selectable.height / 2, Qt.LeftButton, Qt.ShiftModifier)
            }
            compare(selectable.selectedText, data.expected)
            selectable.forceActiveFocus()
            activate()
            keySequence(StandardKey.Copy)
            paste.forceActiveFocus()
            paste.paste()
            compare(paste.text, data.expected)
            // It stays read-only.
            selectable.forceActiveFocus()
            activate()
            keyClick(Qt.Key_X)
            compare(selectable.text, "Copy these words")
        }

        function test_chipRemoved_data() {
            return [
                { tag: "remove button", how: "click", closable: true, expected: 1 },
                { tag: "delete key", how: "key", closable: true, expected: 1 },
                { tag: "not closable", how: "key", closable: false, expected: 0 }
            ]
        }
        function test_chipRemoved(data) {
            chip.closable = data.closable
            const checked = chip.checked
            if (data.how === "click") {
                mouseClick(findChild(chip, "chipRemoveButton"))
                // Removing is not toggling.
                compare(chip.checked, checked)
            } else {
                chip.forceActiveFocus()
                activate()
                keyClick(Qt.Key_Delete)
            }
            compare(removedSpy.count, data.expected)
            chip.closable = true
        }

        function test_chipToggles() {
            const before = chip.checked
            mouseClick(chip, 4, chip.height / 2)
            compare(chip.checked, !before)
            compare(removedSpy.count, 0)
        }

        function test_linkButton_data() {
            return [
                { tag: "enter", key: Qt.Key_Return, expected: 1 },
                { tag: "space", key: Qt.Key_Space, expected: 1 },
                { tag: "left click", button: Qt.LeftButton, expected: 1 },
                { tag: "right click not accepted", button: Qt.RightButton, expected: 0 },
                { tag: "right click accepted", button: Qt.RightButton, accepted: Qt.LeftButton | Qt.RightButton, expected: 1 }
            ]
        }
        function test_linkButton(data) {
            link.acceptedButtons = data.accepted !== undefined ? data.accepted : Qt.LeftButton
            if (data.key !== undefined) {
                link.forceActiveFocus()
                verify(link.font.underline)
                activate()
                keyClick(data.key)
            } else {
                mouseClick(link, link.width / 2, link.height / 2, data.button)
            }
            compare(linkSpy.count, data.expected)
            link.acceptedButtons = Qt.LeftButton
        }

        function test_linkButtonReachedByTab() {
            chip.forceActiveFocus()
            activate()
            keyClick(Qt.Key_Backtab)
            verify(link.activeFocus)
        }

        function test_inlineMessageIconBesideFirstLine() {
            const icon = findChild(message, "inlineMessageIcon")
            const text = findChild(message, "inlineMessageText")
            verify(text.lineCount > 1)
            const iconCentre = icon.mapToItem(message, 0, icon.height / 2).y
            const firstLine = text.mapToItem(message, 0, text.firstLineHeight / 2).y
            verify(Math.abs(iconCentre - firstLine) <= 1, "icon centre " + iconCentre + " first line " + firstLine)
        }

        // A message moved between header and footer keeps its edge line a line, on the side that
        // faces the content.
        function test_inlineMessageEdgeLineFollowsThePosition() {
            const line = message.background.children[1]
            verify(!line.visible)
            const steps = [[Lumo.InlineMessage.Position.Header, false], [Lumo.InlineMessage.Position.Footer, true],
                           [Lumo.InlineMessage.Position.Header, false]]
            for (const [position, atTop] of steps) {
                message.position = position
                waitForRendering(message)
                verify(line.visible)
                compare(line.height, 1)
                compare(line.width, message.background.width)
                compare(line.y, atTop ? 0 : message.background.height - 1)
            }
            message.position = Lumo.InlineMessage.Position.Inline
            verify(!line.visible)
        }

        // The avatar's small button sits at its lower end corner: the right, or the left once
        // the avatar is mirrored, also after creation.
        function test_avatarSecondaryButtonAtEndCorner() {
            const avatar = createTemporaryObject(avatarComponent, root)
            verify(avatar)
            const button = findChild(avatar, "avatarSecondaryButton")
            verify(button && button.visible)
            const corner = function() { return button.mapToItem(avatar, 0, 0) }
            compare(corner().x + button.width, avatar.width)
            compare(corner().y + button.height, avatar.height)
            avatar.LayoutMirroring.enabled = true
            verify(avatar.mirrored)
            compare(corner().x, 0)
            compare(corner().y + button.height, avatar.height)
            avatar.LayoutMirroring.enabled = false
            compare(corner().x + button.width, avatar.width)
        }

        // The bar fills as far as its value, from its start: the right end once mirrored, also
        // after creation.
        function test_progressBarFillsToItsValue() {
            const placeholder = createTemporaryObject(loadingComponent, root)
            verify(placeholder)
            const bar = placeholder.progressBar
            tryVerify(function() { return bar.visible && bar.width > 0 })
            const fill = bar.contentItem.children[0]
            const fillBox = function() { const p = fill.mapToItem(bar.contentItem, 0, 0); return { left: p.x, right: p.x + fill.width } }
            const full = bar.contentItem.width
            for (const mirrored of [false, true, false]) {
                bar.LayoutMirroring.enabled = mirrored
                compare(bar.mirrored, mirrored)
                for (const value of [0.25, 0.75]) {
                    bar.value = value
                    fuzzyCompare(fill.width, full * value, 0.5)
                    if (mirrored) {
                        fuzzyCompare(fillBox().right, full, 0.5)
                    } else {
                        compare(fillBox().left, 0)
                    }
                }
            }
        }
    }
}

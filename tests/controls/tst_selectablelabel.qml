// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import QtTest 1.15
import org.zeq.lumorana 2.20 as Lumo

// SelectableLabel keeps the promises of the read-only TextArea it stands in for: the same mouse
// input gives the same signals and the same selection on both.
Item {
    id: scene
    width: 600
    height: 400

    readonly property string paragraphs: "First paragraph of words\nSecond one here\nThird and last"

    Component {
        id: ours
        Lumo.SelectableLabel {
            width: 280
            property int presses: 0
            property int releases: 0
            onPressed: presses += 1
            onReleased: releases += 1
        }
    }
    Component {
        id: qts
        QQC2.TextArea {
            x: 300
            width: 280
            padding: 0
            readOnly: true
            selectByMouse: true
            wrapMode: Text.WordWrap
            property int presses: 0
            property int releases: 0
            onPressed: presses += 1
            onReleased: releases += 1
        }
    }

    TestCase {
        name: "SelectableLabel"
        when: windowShown

        // Clicks on the character at "at" of the given line of text, in the way the row names.
        function clicks(item, how, at) {
            const box = item.positionToRectangle(at)
            const x = box.x + 2
            const y = box.y + box.height / 2
            if (how === "click") {
                mouseClick(item, x, y)
            } else if (how === "double") {
                mouseDoubleClickSequence(item, x, y)
            } else if (how === "triple") {
                mouseDoubleClickSequence(item, x, y)
                mousePress(item, x, y)
                mouseRelease(item, x, y)
            }
        }

        function test_sameAsTextArea_data() {
            return [
                { tag: "click", how: "click", at: 3 },
                { tag: "double click", how: "double", at: 8 },
                { tag: "triple click, first paragraph", how: "triple", at: 8 },
                { tag: "triple click, middle paragraph", how: "triple", at: 30 },
                // The last paragraph has no break after it.
                { tag: "triple click, last paragraph", how: "triple", at: 45 }
            ]
        }
        function test_sameAsTextArea(data) {
            const label = createTemporaryObject(ours, scene, { text: scene.paragraphs })
            const area = createTemporaryObject(qts, scene, { text: scene.paragraphs })
            verify(label && area)
            waitForRendering(area)
            clicks(area, data.how, data.at)
            // Read before the focus moves on, which clears the peer's selection.
            const expected = { presses: area.presses, releases: area.releases, text: area.selectedText,
                               start: area.selectionStart, end: area.selectionEnd }
            verify(expected.presses > 0, "the peer saw the presses")
            // Apart from the double click interval of the one before.
            wait(Qt.styleHints.mouseDoubleClickInterval + 50)
            clicks(label, data.how, data.at)
            compare(label.presses, expected.presses)
            compare(label.releases, expected.releases)
            compare(label.selectedText, expected.text)
            compare(label.selectionStart, expected.start)
            compare(label.selectionEnd, expected.end)
        }

        // A drag after a triple click keeps the paragraph; a later click starts afresh.
        function test_tripleClickThenDrag() {
            const label = createTemporaryObject(ours, scene, { text: scene.paragraphs })
            waitForRendering(label)
            const box = label.positionToRectangle(30)
            mouseDoubleClickSequence(label, box.x + 2, box.y + box.height / 2)
            mousePress(label, box.x + 2, box.y + box.height / 2)
            mouseMove(label, box.x + 20, box.y + box.height / 2)
            mouseRelease(label, box.x + 20, box.y + box.height / 2)
            compare(label.selectedText, "Second one here\n")
            wait(Qt.styleHints.mouseDoubleClickInterval + 50)
            mouseClick(label, box.x + 2, box.y + box.height / 2)
            compare(label.selectedText, "")
        }
    }
}

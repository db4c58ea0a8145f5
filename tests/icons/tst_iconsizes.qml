// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtTest 1.15
import org.zeq.lumorana 2.20 as Lumo

// Sizes that are negative, under a pixel or out of range, given to an icon and to the icon of a
// list row: nothing of the icon is drawn and the row lays out as if it had none.
Item {
    id: scene
    width: 400
    height: 400

    Component {
        id: iconOnWhite
        Rectangle {
            property alias icon: icon
            width: 40
            height: 40
            color: "white"
            Lumo.Icon {
                id: icon
                source: Qt.rgba(1, 0, 0, 1)
            }
        }
    }
    Component {
        id: checkRow
        Lumo.CheckableListItem {
            width: scene.width
            label: "Copy"
        }
    }

    TestCase {
        name: "IconSizes"
        when: windowShown

        function test_iconDrawsNothingAtHostileSizes_data() {
            return [
                { tag: "negative", length: -5 },
                { tag: "huge negative", length: -1e300 },
                { tag: "minus infinity", length: -Infinity },
                { tag: "under a pixel", length: 0.5 },
                { tag: "drawn", length: 16 }
            ]
        }
        function test_iconDrawsNothingAtHostileSizes(data) {
            const holder = createTemporaryObject(iconOnWhite, scene)
            holder.icon.width = data.length
            holder.icon.height = data.length
            waitForRendering(holder)
            const image = grabImage(holder)
            const drawn = data.length >= 1
            compare(!Qt.colorEqual(image.pixel(0, 0), "white"), drawn)
            verify(Qt.colorEqual(image.pixel(30, 30), "white"))
        }

        // An int property takes what a script gives it: out of range, the smallest int on Qt 5.
        function test_rowIconAtHostileSize_data() {
            return [
                { tag: "huge", size: 1e300 },
                { tag: "huge negative", size: -1e300 },
                { tag: "not a number", size: NaN },
                { tag: "negative", size: -50 }
            ]
        }
        function test_rowIconAtHostileSize(data) {
            const plain = createTemporaryObject(checkRow, scene)
            const hostile = createTemporaryObject(checkRow, scene, { y: 100, iconSource: "edit-copy" })
            hostile.iconSize = data.size
            waitForRendering(hostile)
            const expected = grabImage(plain)
            const image = grabImage(hostile)
            compare(image.width, expected.width)
            compare(image.height, expected.height)
            for (let x = 0; x < image.width; x += 2) {
                for (let y = 0; y < image.height; y += 2) {
                    if (!Qt.colorEqual(image.pixel(x, y), expected.pixel(x, y))) {
                        fail("differs from the row without an icon at " + x + "," + y)
                    }
                }
            }
        }
    }
}

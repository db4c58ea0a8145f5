// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import org.zeq.lumorana 2.4

// 10,000 rows delegated four ways: "recycler", "reusingRecycler" (recyclers in a view that reuses
// its delegates too), "plain" or "reuseItems" (the view's own reuse); a "heavy" row carries a dozen
// extra labelled chips, as rows with controls do. "created" counts the rows made, "wrappers" the
// recycler items made around them, the latter only when "counting": the count is the benchmark's,
// not work a recycler does, so timed runs leave it out.
ListView {
    id: view
    width: 360
    height: 640
    cacheBuffer: 0
    model: 10000
    reuseItems: mode === "reuseItems" || mode === "reusingRecycler"

    property string mode: "recycler"
    property bool heavy: false
    property bool counting: false
    property int created: 0
    property int wrappers: 0

    Component {
        id: row
        Rectangle {
            width: 360
            height: 48
            color: index % 2 ? "#eeeeee" : "#ffffff"
            Component.onCompleted: view.created++
            Rectangle {
                x: 8; y: 8; width: 32; height: 32; radius: 16
                color: Qt.hsla((index % 36) / 36, 0.5, 0.5, 1)
            }
            Text { x: 48; y: 6; text: "Row " + index; font.bold: true }
            Text { x: 48; y: 26; text: "Secondary text of row " + index; opacity: 0.6 }
            Row {
                x: 200; y: 8
                spacing: 2
                Repeater {
                    model: view.heavy ? 12 : 0
                    Rectangle {
                        width: 10; height: 32; radius: 3
                        color: Qt.hsla(((index + modelData) % 12) / 12, 0.4, 0.6, 1)
                        Text { anchors.centerIn: parent; text: modelData; font.pixelSize: 8 }
                    }
                }
            }
        }
    }
    Component {
        id: recycled
        DelegateRecycler {
            width: 360
            sourceComponent: row
        }
    }
    Component {
        id: countedRecycled
        DelegateRecycler {
            width: 360
            sourceComponent: row
            Component.onCompleted: view.wrappers++
        }
    }

    delegate: mode === "recycler" || mode === "reusingRecycler" ? (counting ? countedRecycled : recycled) : row
}

// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import org.zeq.lumorana 2.7

// Four pages 300 wide (the last one fills 500): the row scrolls from contentX 0 to 600.
// The first two pages are covered by mouse areas, the second one refusing to be dragged through;
// the third is bare, so presses on it reach the view itself.
Item {
    id: root
    width: 800
    height: 600

    property alias view: view
    property alias area: area
    property bool claim: false
    property int intentions: 0
    property point lastDelta
    property int areaMoves: 0

    ColumnView {
        id: view
        anchors.fill: parent
        separatorVisible: false
        columnWidth: 300
        scrollDuration: 0

        Rectangle {
            objectName: "p0"
            color: "red"
            ColumnView.onScrollIntention: (event) => {
                root.intentions++
                root.lastDelta = event.delta
                event.accepted = root.claim
            }
            MouseArea {
                id: area
                anchors.fill: parent
                onPositionChanged: root.areaMoves++
            }
        }
        Rectangle {
            objectName: "p1"
            color: "green"
            ColumnView.preventStealing: true
            MouseArea {
                anchors.fill: parent
            }
        }
        Rectangle {
            objectName: "p2"
            color: "blue"
        }
        Rectangle {
            objectName: "p3"
            color: "white"
        }
    }
}

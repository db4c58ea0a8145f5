// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import org.zeq.lumorana 2.9 as Lumo

// A 200 by 200 flickable over 1000 by 2000 of content, with its own vertical scroll bar.
Item {
    id: root
    width: 200
    height: 200

    property alias flickable: flick
    property alias handler: handler
    property alias verticalBar: verticalBar
    property bool acceptWheel: false
    property int wheelCount: 0
    property var lastWheel: ({})
    property int keysReachingRoot: 0

    // Modifier presses of a key click are not what the test watches.
    Keys.onPressed: (event) => { if (event.key !== Qt.Key_Alt) root.keysReachingRoot++ }

    Flickable {
        id: flick
        width: 200
        height: 200
        contentWidth: 1000
        contentHeight: 2000

        Rectangle {
            width: 1000
            height: 2000
            color: "steelblue"
        }

        QQC2.ScrollBar.vertical: QQC2.ScrollBar {
            id: verticalBar
            width: 20
        }
    }

    Lumo.WheelHandler {
        id: handler
        target: flick
        keyNavigationEnabled: true
        onWheel: (wheel) => {
            root.wheelCount++
            root.lastWheel = {
                "x": wheel.x, "y": wheel.y,
                "angleX": wheel.angleDelta.x, "angleY": wheel.angleDelta.y,
                "pixelX": wheel.pixelDelta.x, "pixelY": wheel.pixelDelta.y,
                "buttons": wheel.buttons, "modifiers": wheel.modifiers, "inverted": wheel.inverted
            }
            if (root.acceptWheel) {
                wheel.accepted = true
            }
        }
    }
}

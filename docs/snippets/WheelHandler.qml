// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import org.zeq.lumorana 2.20 as Lumo

Item {
    width: 300
    height: 200

    //! [0]
    ListView {
        id: list
        anchors.fill: parent
        focus: true
        model: 50
        delegate: Lumo.Label { text: qsTr("Row %1").arg(index + 1) }

        Lumo.WheelHandler {
            target: list
            keyNavigationEnabled: true
            // Ctrl and the wheel zoom instead of scrolling.
            onWheel: wheel => {
                if (wheel.modifiers & Qt.ControlModifier) {
                    list.scale = Math.max(0.5, list.scale + wheel.angleDelta.y / 1200)
                    wheel.accepted = true
                }
            }
        }
    }
    //! [0]
}

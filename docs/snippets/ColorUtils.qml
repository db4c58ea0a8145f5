// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import org.zeq.lumorana 2.20 as Lumo

Item {
    width: 300
    height: 100

    //! [0]
    Rectangle {
        id: badge
        anchors.centerIn: parent
        width: 200
        height: 60
        color: Lumo.ColorUtils.tintWithAlpha(Lumo.Theme.backgroundColor, Lumo.Theme.highlightColor, 0.3)

        Lumo.Label {
            anchors.centerIn: parent
            text: qsTr("Legible on any tint")
            color: Lumo.ColorUtils.brightnessForColor(badge.color) === Lumo.ColorUtils.Light ? "black" : "white"
        }
    }
    //! [0]
}

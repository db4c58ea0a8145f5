// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import org.zeq.lumorana 2.20 as Lumo

Item {
    width: 300
    height: 200

    //! [0]
    Rectangle {
        anchors.fill: parent
        color: colors.background

        Image {
            id: cover
            anchors.centerIn: parent
            source: "landscape.png"
        }

        Lumo.ImageColors {
            id: colors
            source: cover.source
        }

        Lumo.Label {
            anchors.top: cover.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("Coloured after the picture")
            color: colors.foreground
        }
    }
    //! [0]
}

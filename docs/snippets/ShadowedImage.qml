// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import org.zeq.lumorana 2.20 as Lumo

Item {
    width: 240
    height: 180

    //! [0]
    Lumo.ShadowedImage {
        anchors.centerIn: parent
        width: 160
        height: 120
        source: "landscape.png"
        radius: Lumo.Units.smallSpacing * 2
        border.width: 1
        border.color: Lumo.Theme.textColor
        shadow.size: 12
        shadow.yOffset: 2
        shadow.color: Qt.rgba(0, 0, 0, 0.3)
    }
    //! [0]
}

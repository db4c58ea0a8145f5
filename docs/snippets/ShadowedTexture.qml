// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import org.zeq.lumorana 2.20 as Lumo

Item {
    width: 300
    height: 200

    //! [0]
    Image {
        id: picture
        source: "landscape.png"
        visible: false
    }

    Lumo.ShadowedTexture {
        anchors.centerIn: parent
        width: 160
        height: 120
        radius: width / 4
        source: picture
        shadow.size: 10
        shadow.color: Qt.rgba(0, 0, 0, 0.4)
    }
    //! [0]
}

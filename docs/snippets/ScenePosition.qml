// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import org.zeq.lumorana 2.20 as Lumo

Item {
    width: 300
    height: 200

    //! [0]
    Item {
        x: 40
        y: 30
        width: 200
        height: 100

        Rectangle {
            id: marker
            x: 50
            y: 20
            width: 20
            height: 20
            color: Lumo.Theme.highlightColor
        }
    }

    Lumo.Label {
        // 90, 50: the marker's place in the window.
        text: qsTr("Marker at %1, %2").arg(marker.Lumo.ScenePosition.x).arg(marker.Lumo.ScenePosition.y)
    }
    //! [0]
}

// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import org.zeq.lumorana 2.20 as Lumo

Item {
    width: 400
    height: 200

    //! [0]
    Rectangle {
        id: card
        x: Lumo.Units.largeSpacing
        y: Lumo.Units.largeSpacing
        width: Lumo.Units.gridUnit * 15
        height: Lumo.Units.gridUnit * 5
        radius: Lumo.Units.smallSpacing
        color: Lumo.Theme.alternateBackgroundColor

        Row {
            anchors.centerIn: parent
            spacing: Lumo.Units.smallSpacing
            Lumo.Icon {
                source: "dialog-information"
                width: Lumo.Units.iconSizes.medium
                height: width
            }
            Lumo.Label { text: qsTr("Sized in grid units") }
        }

        Behavior on opacity {
            NumberAnimation { duration: Lumo.Units.longDuration }
        }
    }
    //! [0]
}

// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import org.zeq.lumorana 2.20 as Lumo

Item {
    width: 200
    height: 60

    //! [0]
    Lumo.AbstractChip {
        id: chip
        text: qsTr("Red")
        closable: false
        contentItem: Row {
            spacing: chip.spacing
            Rectangle { width: 12; height: 12; radius: 6; color: "red"; anchors.verticalCenter: parent.verticalCenter }
            Lumo.Label { text: chip.text }
        }
    }
    //! [0]
}

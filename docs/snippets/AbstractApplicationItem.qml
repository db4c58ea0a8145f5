// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import org.zeq.lumorana 2.20 as Lumo

Item {
    width: 400
    height: 300
    //! [0]
    Lumo.AbstractApplicationItem {
        anchors.fill: parent
        header: Lumo.AbstractApplicationHeader {
            contentItem: Lumo.Heading { text: "Embedded"; level: 2 }
        }
        Lumo.Label {
            anchors.centerIn: parent
            text: "Inside another scene"
        }
    }
    //! [0]
}

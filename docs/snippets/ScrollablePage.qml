// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import org.zeq.lumorana 2.20 as Lumo

Item {
    width: 360
    height: 300

    //! [0]
    Lumo.ScrollablePage {
        anchors.fill: parent
        title: qsTr("Notes")

        Repeater {
            model: 20
            Lumo.Label {
                text: qsTr("Note %1").arg(index + 1)
            }
        }
    }
    //! [0]
}

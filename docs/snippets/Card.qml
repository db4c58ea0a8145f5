// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Layouts 1.15
import org.zeq.lumorana 2.20 as Lumo

Item {
    width: 400
    height: 400
    //! [0]
    Lumo.Card {
        width: Lumo.Units.gridUnit * 18
        banner.source: "qrc:/icons/talvor-internal/scalable/user.svg"
        banner.title: qsTr("Meadow")
        banner.titleIcon: "favorite"
        banner.titleAlignment: Qt.AlignLeft | Qt.AlignBottom
        actions: [
            Lumo.Action { icon.name: "edit-copy"; text: qsTr("Share") }
        ]
        Lumo.Label {
            Layout.fillWidth: true
            text: qsTr("Grass, flowers and a wide sky.")
        }
    }
    //! [0]
}

// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import org.zeq.lumorana 2.20 as Lumo

Item {
    width: 400
    height: 300
    //! [0]
    Column {
        anchors.fill: parent
        Lumo.BasicListItem {
            width: parent.width
            label: qsTr("Ada Lovelace")
            subtitle: qsTr("ada@example.org")
            icon.name: "user"
            trailing: Lumo.Label { text: qsTr("3 new") }
        }
        Lumo.BasicListItem {
            width: parent.width
            label: qsTr("No picture")
            reserveSpaceForIcon: true
            reserveSpaceForSubtitle: true
        }
    }
    //! [0]
}

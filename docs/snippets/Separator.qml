// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Layouts 1.15
import org.zeq.lumorana 2.20 as Lumo

Item {
    width: 300
    height: 120

    //! [0]
    ColumnLayout {
        anchors.fill: parent
        Lumo.Label { text: qsTr("Inbox") }
        Lumo.Separator { Layout.fillWidth: true }
        Lumo.Label { text: qsTr("Sent") }
        Lumo.Separator { Layout.fillWidth: true; strong: true }
        Lumo.Label { text: qsTr("Archive") }
    }
    //! [0]
}

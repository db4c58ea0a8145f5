// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Layouts 1.15
import org.zeq.lumorana 2.20 as Lumo

Item {
    width: 400
    height: 200

    //! [0]
    ColumnLayout {
        anchors.fill: parent
        Lumo.Heading { text: qsTr("Settings"); level: 1 }
        Lumo.Heading { text: qsTr("Appearance"); level: 3 }
        Lumo.Label { text: qsTr("Choose colours and fonts."); Layout.fillWidth: true }
    }
    //! [0]
}

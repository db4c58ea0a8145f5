// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Layouts 1.15
import org.zeq.lumorana 2.20 as Lumo

Item {
    width: 400
    height: 300
    //! [0]
    Lumo.AbstractCard {
        width: Lumo.Units.gridUnit * 16
        showClickFeedback: true
        onClicked: console.log("opened")
        Lumo.Heading { level: 3; text: qsTr("Weather") }
        Lumo.Label { Layout.fillWidth: true; text: qsTr("Sunny, 24 degrees.") }
    }
    //! [0]
}

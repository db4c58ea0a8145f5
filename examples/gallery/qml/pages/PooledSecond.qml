// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Layouts 1.15
import org.zeq.lumorana 2.20 as Lumo

Lumo.AbstractCard {
    Accessible.name: qsTr("Second pooled page")
    Lumo.Heading { level: 3; text: qsTr("Second pooled page") }
    Lumo.Label {
        Layout.fillWidth: true
        text: qsTr("Loaded once, from its own file.")
    }
    Lumo.ShadowedImage {
        Layout.preferredWidth: Lumo.Units.gridUnit * 8
        Layout.preferredHeight: Lumo.Units.gridUnit * 5
        source: "qrc:/gallery/images/sunset.png"
        radius: Lumo.Units.smallSpacing * 2
    }
}

// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Layouts 1.15
import org.zeq.lumorana 2.20 as Lumo

Lumo.AbstractCard {
    Accessible.name: qsTr("First pooled page")
    property int counter: 0
    Lumo.Heading { level: 3; text: qsTr("First pooled page") }
    Lumo.Label {
        Layout.fillWidth: true
        text: qsTr("Its state survives being shown again: clicked %1 times.").arg(counter)
    }
    showClickFeedback: true
    onClicked: counter += 1
}

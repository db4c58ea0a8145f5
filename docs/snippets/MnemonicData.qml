// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import org.zeq.lumorana 2.20 as Lumo

Item {
    width: 300
    height: 80

    //! [0]
    QQC2.Button {
        id: button
        anchors.centerIn: parent
        Lumo.MnemonicData.label: qsTr("&Download")
        Lumo.MnemonicData.controlType: Lumo.MnemonicData.ActionElement
        contentItem: Lumo.Label {
            text: button.Lumo.MnemonicData.richTextLabel
            textFormat: Text.StyledText
        }
        onClicked: console.log("download")

        Shortcut {
            sequence: button.Lumo.MnemonicData.sequence
            onActivated: button.clicked()
        }
    }
    //! [0]
}

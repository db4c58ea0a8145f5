// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import org.zeq.lumorana 2.20 as Lumo

Item {
    width: 400
    height: 400

    //! [0]
    Lumo.PromptDialog {
        id: rename
        title: qsTr("Rename")
        text: qsTr("A new name for the album:")
        showTextField: true
        onAccepted: console.log("renamed to", textField.text)
    }
    //! [0]
}

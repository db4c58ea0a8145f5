// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import org.zeq.lumorana 2.20 as Lumo

Item {
    width: 400
    height: 100

    //! [0]
    Lumo.InlineMessage {
        width: parent.width
        type: Lumo.MessageType.Warning
        text: qsTr("The battery is low.")
        showCloseButton: true
        actions: [ Lumo.Action { text: qsTr("Settings"); icon.name: "configure" } ]
    }
    //! [0]
}

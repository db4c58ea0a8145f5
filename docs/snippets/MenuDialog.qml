// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import org.zeq.lumorana 2.20 as Lumo

Item {
    width: 400
    height: 400

    //! [0]
    Lumo.MenuDialog {
        id: shareMenu
        title: qsTr("Share with")
        actions: [
            Lumo.Action { text: qsTr("Copy link"); icon.name: "edit-copy" },
            Lumo.Action { text: qsTr("Mail"); icon.name: "mail-message" }
        ]
    }
    //! [0]
}

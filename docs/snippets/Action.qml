// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import org.zeq.lumorana 2.20 as Lumo

Item {
    width: 400
    height: 60

    //! [0]
    Lumo.ActionToolBar {
        anchors.fill: parent
        actions: [
            Lumo.Action {
                text: qsTr("Share")
                icon.name: "document-share"
                tooltip: qsTr("Share this document")
                displayHint: Lumo.DisplayHint.IconOnly
            },
            Lumo.Action {
                text: qsTr("Delete")
                icon.name: "edit-delete"
                iconColor: Lumo.Theme.negativeTextColor
                onTriggered: console.log("deleted")
            },
            Lumo.Action {
                text: qsTr("Undo")
                visible: false
            }
        ]
    }
    //! [0]
}

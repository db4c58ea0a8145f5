// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import org.zeq.lumorana 2.20 as Lumo

Item {
    width: 400
    height: 300
    //! [0]
    ListView {
        id: mails
        anchors.fill: parent
        model: ListModel {
            ListElement { subject: "Lunch?" }
            ListElement { subject: "Minutes of Monday" }
        }
        delegate: Lumo.SwipeListItem2 {
            width: ListView.view.width
            text: model.subject
            actions: [
                Lumo.Action {
                    icon.name: "edit-delete"
                    text: qsTr("Delete")
                    onTriggered: mails.model.remove(index)
                },
                Lumo.Action {
                    icon.name: "favorite"
                    text: qsTr("Keep")
                }
            ]
        }
    }
    //! [0]
}

// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import org.zeq.lumorana 2.20 as Lumo

Item {
    width: 400
    height: 300

    //! [0]
    ListView {
        id: view
        anchors.fill: parent
        model: 0
    }

    Lumo.PlaceholderMessage {
        anchors.centerIn: parent
        width: parent.width - Lumo.Units.gridUnit * 4
        visible: view.count === 0
        iconName: "mail-unread"
        text: qsTr("No messages")
        explanation: qsTr("New messages arrive here as soon as someone writes to you.")
        helpfulAction: Lumo.Action {
            text: qsTr("Check now")
            icon.name: "view-refresh"
        }
    }
    //! [0]
}

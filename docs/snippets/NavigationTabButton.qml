// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import org.zeq.lumorana 2.20 as Lumo

Item {
    width: 360
    height: 120

    //! [0]
    Lumo.NavigationTabBar {
        width: parent.width
        anchors.bottom: parent.bottom

        Lumo.NavigationTabButton {
            text: qsTr("Chats")
            icon.name: "mail-message"
            badgeText: "4"
        }
        Lumo.NavigationTabButton {
            text: qsTr("Calls")
            icon.name: "user"
            needsAttention: true
        }
        Lumo.NavigationTabButton {
            text: qsTr("Settings")
            icon.name: "configure"
        }
    }
    //! [0]
}

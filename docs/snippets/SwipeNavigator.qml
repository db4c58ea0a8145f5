// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import org.zeq.lumorana 2.20 as Lumo

Item {
    width: 360
    height: 480

    //! [0]
    Lumo.SwipeNavigator {
        anchors.fill: parent

        Lumo.PageTab {
            title: qsTr("Inbox")
            icon.name: "mail-message"
            needsAttention: true
            Lumo.Page {
                title: qsTr("Inbox")
                Lumo.Label { text: qsTr("Three new messages") }
            }
        }
        Lumo.PageTab {
            title: qsTr("Contacts")
            icon.name: "user"
            progress: 0.6
            Lumo.Page {
                title: qsTr("Contacts")
                Lumo.Label { text: qsTr("Synchronising…") }
            }
        }
        // A page without a PageTab shows its own title in its tab.
        Lumo.Page {
            title: qsTr("Archive")
        }
    }
    //! [0]
}

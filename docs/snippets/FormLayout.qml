// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import org.zeq.lumorana 2.20 as Lumo

Item {
    width: 500
    height: 260

    //! [0]
    Lumo.FormLayout {
        width: parent.width

        QQC2.TextField {
            id: nameField
            Lumo.FormData.label: qsTr("&Name:")
            Lumo.FormData.buddyFor: nameField
        }
        QQC2.TextField {
            Lumo.FormData.label: qsTr("E-mail:")
        }
        Item {
            Lumo.FormData.label: qsTr("Notifications")
            Lumo.FormData.isSection: true
        }
        QQC2.CheckBox {
            id: sounds
            text: qsTr("Play a sound")
            Lumo.FormData.label: qsTr("&Sounds:")
            Lumo.FormData.buddyFor: sounds
        }
    }
    //! [0]
}

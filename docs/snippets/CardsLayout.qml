// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Layouts 1.15
import org.zeq.lumorana 2.20 as Lumo

Item {
    width: 800
    height: 500
    //! [0]
    Lumo.CardsLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        Lumo.Card {
            banner.source: "qrc:/icons/talvor-internal/scalable/user.svg"
            banner.title: qsTr("Profile")
            Lumo.Label { Layout.fillWidth: true; text: qsTr("Name, picture and status.") }
        }
        Lumo.Card {
            banner.title: qsTr("Settings")
            banner.titleIcon: "configure"
            Lumo.Label { Layout.fillWidth: true; text: qsTr("How the application behaves.") }
        }
    }
    //! [0]
}

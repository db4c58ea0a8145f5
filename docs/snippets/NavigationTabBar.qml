// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import org.zeq.lumorana 2.20 as Lumo

QQC2.ApplicationWindow {
    width: 360
    height: 480
    visible: true

    Lumo.Label {
        anchors.centerIn: parent
        text: qsTr("Showing: %1").arg(bar.currentItem ? bar.currentItem.text : "")
    }

    //! [0]
    footer: Lumo.NavigationTabBar {
        id: bar
        actions: [
            Lumo.Action { text: qsTr("Home"); icon.name: "go-next"; checkable: true; checked: true },
            Lumo.Action { text: qsTr("Messages"); icon.name: "mail-message"; checkable: true },
            Lumo.Action { text: qsTr("Profile"); icon.name: "user"; checkable: true }
        ]
    }
    //! [0]
}

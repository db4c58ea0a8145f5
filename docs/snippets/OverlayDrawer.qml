// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import org.zeq.lumorana 2.20 as Lumo

QQC2.ApplicationWindow {
    width: 400
    height: 300
    visible: true
    //! [0]
    Lumo.OverlayDrawer {
        id: drawer
        edge: Qt.BottomEdge
        Lumo.Label { text: "Slides up from the bottom" }
    }
    Lumo.Label {
        anchors.centerIn: parent
        text: drawer.drawerOpen ? "Open" : "Closed"
    }
    //! [0]
}

// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import org.zeq.lumorana 2.20 as Lumo

//! [0]
Lumo.AbstractApplicationWindow {
    id: window
    header: Lumo.AbstractApplicationHeader {
        contentItem: Lumo.Heading { text: window.wideScreen ? "Desktop layout" : "Phone layout"; level: 2 }
    }
    Lumo.Label {
        anchors.centerIn: parent
        text: "Content without a page stack"
    }
}
//! [0]

// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import org.zeq.lumorana 2.20 as Lumo

// The page that the PagePool example loads.
Rectangle {
    //! [0]
    color: Lumo.Theme.backgroundColor
    Lumo.Label {
        anchors.centerIn: parent
        text: qsTr("A page from the pool")
    }
    //! [0]
}

// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import org.zeq.lumorana 2.20 as Lumo

Item {
    width: 400
    height: 100

    //! [0]
    Column {
        Lumo.Label {
            text: Lumo.Settings.tabletMode ? qsTr("Tablet mode: swipe to go back") : qsTr("Use the back button")
        }
        Repeater {
            model: Lumo.Settings.information
            Lumo.Label { text: modelData }
        }
    }
    //! [0]
}

// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import org.zeq.lumorana 2.20 as Lumo

Item {
    width: 400
    height: 300
    //! [0]
    Lumo.ApplicationItem {
        anchors.fill: parent
        globalDrawer: Lumo.GlobalDrawer {
            actions: [ Lumo.Action { text: "Home" } ]
        }
        initialPage: Component {
            Lumo.Page { title: "Embedded application" }
        }
    }
    //! [0]
}

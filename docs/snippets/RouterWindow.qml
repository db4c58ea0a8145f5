// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import org.zeq.lumorana 2.20 as Lumo

//! [0]
Lumo.RouterWindow {
    id: window
    initialRoute: "home"
    routes: [
        Lumo.PageRoute {
            name: "home"
            Component {
                Lumo.Page {
                    title: "Home"
                    mainAction: Lumo.Action {
                        text: "Details"
                        onTriggered: window.router.pushRoute("details")
                    }
                }
            }
        },
        Lumo.PageRoute {
            name: "details"
            Component { Lumo.Page { title: "Details" } }
        }
    ]
}
//! [0]

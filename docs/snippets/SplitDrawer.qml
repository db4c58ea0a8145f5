// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import org.zeq.lumorana 2.20 as Lumo

//! [0]
Lumo.ApplicationWindow {
    globalDrawer: Lumo.SplitDrawer {
        drawerOpen: true
        Lumo.Label { text: "Beside the page, not over it" }
    }
    initialPage: Component { Lumo.Page { title: "Content" } }
}
//! [0]

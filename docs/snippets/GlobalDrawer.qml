// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import org.zeq.lumorana 2.20 as Lumo

//! [0]
Lumo.ApplicationWindow {
    globalDrawer: Lumo.GlobalDrawer {
        title: "Music"
        titleIcon: "favorite"
        collapsible: true
        actions: [
            Lumo.Action { text: "Library"; icon.name: "document-save" },
            Lumo.Action { text: "Collections"; sectionHeading: true },
            Lumo.Action {
                text: "Playlists"
                icon.name: "view-visible"
                Lumo.Action { text: "Favourites" }
                Lumo.Action { text: "Recently added" }
            }
        ]
        footer: Lumo.Label { text: "Signed in" }
    }
    initialPage: Component { Lumo.Page { title: "Library" } }
}
//! [0]

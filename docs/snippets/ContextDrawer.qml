// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import org.zeq.lumorana 2.20 as Lumo

//! [0]
Lumo.ApplicationWindow {
    contextDrawer: Lumo.ContextDrawer {}
    initialPage: Component {
        Lumo.Page {
            title: "Photo"
            // Listed by the context drawer while this page is current.
            contextualActions: [
                Lumo.Action { text: "Rename"; icon.name: "edit-copy" },
                Lumo.Action { text: "Delete"; icon.name: "edit-delete" }
            ]
        }
    }
}
//! [0]

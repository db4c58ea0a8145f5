// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import org.zeq.lumorana 2.20 as Lumo

//! [0]
Lumo.ApplicationWindow {
    title: "Notes"
    globalDrawer: Lumo.GlobalDrawer {
        title: "Notes"
        actions: [
            Lumo.Action { text: "All notes"; icon.name: "document-new" },
            Lumo.Action { text: "Settings"; icon.name: "configure" }
        ]
    }
    contextDrawer: Lumo.ContextDrawer {}
    initialPage: Component {
        Lumo.Page {
            title: "All notes"
            mainAction: Lumo.Action {
                text: "New note"
                icon.name: "list-add"
                onTriggered: showPassiveNotification("Note created", "short", "Undo", function() {})
            }
            Lumo.Label { text: "No notes yet" }
        }
    }
}
//! [0]

// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import org.zeq.lumorana 2.20 as Lumo

//! [0]
Lumo.ApplicationWindow {
    // One toolbar with the current page's title and actions, whatever the width.
    pageStack.globalToolBar.style: Lumo.ApplicationHeaderStyle.ToolBar
    initialPage: Component {
        Lumo.Page {
            title: "Inbox"
            actions: [
                Lumo.Action { text: "Compose"; icon.name: "mail-message" },
                Lumo.Action { text: "Search"; icon.name: "edit-find" }
            ]
        }
    }
}
//! [0]

// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import org.zeq.lumorana 2.20 as Lumo

//! [0]
Lumo.ApplicationWindow {
    id: window
    title: "Notes"
    width: 360
    height: 640

    // The drawer with the application's places; on a wide window it docks beside the pages.
    globalDrawer: Lumo.GlobalDrawer {
        title: "Notes"
        actions: [
            Lumo.Action {
                text: "All notes"
                icon.name: "document-new"
                onTriggered: window.pageStack.replace(notesPage)
            },
            Lumo.Action {
                text: "About"
                icon.name: "help-about"
                onTriggered: window.pageStack.push(aboutPage)
            }
        ]
    }

    // The first page; the stack takes the application's pages from here.
    pageStack.initialPage: notesPage

    Component {
        id: notesPage
        Lumo.ScrollablePage {
            title: "All notes"
            mainAction: Lumo.Action {
                text: "New note"
                icon.name: "list-add"
                onTriggered: window.showPassiveNotification("Note created")
            }
            // A ListView given to a ScrollablePage becomes the page's own scrolling view.
            ListView {
                model: 20
                delegate: Lumo.BasicListItem {
                    label: "Note " + (index + 1)
                }
            }
        }
    }

    Component {
        id: aboutPage
        Lumo.Page {
            title: "About"
            Lumo.Label {
                anchors.centerIn: parent
                text: "Notes 1.0"
            }
        }
    }
}
//! [0]

// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import org.zeq.lumorana 2.20 as Lumo

//! [0]
Lumo.RouterWindow {
    id: window
    title: "Notes"
    width: 1000
    height: 640

    // The notes; a real application keeps them in a model of its own.
    ListModel {
        id: notes
        ListElement { title: "Shopping"; body: "Bread, milk" }
        ListElement { title: "Ideas"; body: "A notes application" }
    }

    initialRoute: "list"
    routes: [
        // The list. Wide, the detail page stands beside it; narrow, it covers it and a back
        // button returns.
        Lumo.PageRoute {
            name: "list"
            Component {
                Lumo.ScrollablePage {
                    title: "Notes"
                    ListView {
                        model: notes
                        delegate: Lumo.BasicListItem {
                            label: model.title
                            subtitle: model.body
                            onClicked: window.router.navigateToRoute(["list", {"route": "detail", "data": index}])
                        }
                    }
                }
            }
        },
        Lumo.PageRoute {
            name: "detail"
            Component {
                Lumo.Page {
                    id: detail
                    readonly property int row: Lumo.PageRouter.data === undefined ? -1 : Lumo.PageRouter.data
                    title: row >= 0 ? notes.get(row).title : ""
                    mainAction: Lumo.Action {
                        text: "Edit"
                        icon.name: "document-save"
                        onTriggered: editSheet.open()
                    }
                    contextualActions: [
                        Lumo.Action {
                            text: "Delete"
                            icon.name: "edit-delete"
                            onTriggered: {
                                const removed = notes.get(detail.row)
                                const copy = {"title": removed.title, "body": removed.body}
                                const at = detail.row
                                window.router.navigateToRoute("list")
                                notes.remove(at)
                                // Undo puts the note back where it was.
                                window.showPassiveNotification("Note deleted", "long", "Undo", function() {
                                    notes.insert(at, copy)
                                })
                            }
                        }
                    ]
                    Lumo.Label {
                        anchors.fill: parent
                        text: detail.row >= 0 ? notes.get(detail.row).body : ""
                        wrapMode: Text.Wrap
                    }
                    Lumo.OverlaySheet {
                        id: editSheet
                        title: "Edit note"
                        QQC2.TextField {
                            id: bodyField
                            text: detail.row >= 0 ? notes.get(detail.row).body : ""
                        }
                        footer: QQC2.Button {
                            text: "Save"
                            onClicked: {
                                notes.setProperty(detail.row, "body", bodyField.text)
                                editSheet.close()
                            }
                        }
                    }
                }
            }
        }
    ]
}
//! [0]

// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import org.zeq.lumorana 2.20 as Lumo

Item {
    width: 400
    height: 300
    //! [0]
    Lumo.Page {
        anchors.fill: parent
        title: "Document"
        mainAction: Lumo.Action { text: "Save"; icon.name: "document-save" }
        actions: [ Lumo.Action { text: "Undo"; icon.name: "edit-undo" } ]
        contextualActions: [ Lumo.Action { text: "Delete"; icon.name: "edit-delete" } ]
        Lumo.Label { text: "The document's text" }
    }
    //! [0]
}

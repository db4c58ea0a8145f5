// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import org.zeq.lumorana 2.20 as Lumo

Item {
    width: 300
    height: 300

    //! [0]
    ListView {
        anchors.fill: parent
        model: ListModel {
            ListElement { name: "Anna"; group: "A" }
            ListElement { name: "Arvo"; group: "A" }
            ListElement { name: "Bea"; group: "B" }
        }
        delegate: Lumo.Label { text: model.name; padding: Lumo.Units.smallSpacing }
        section.property: "group"
        section.delegate: Lumo.ListSectionHeader { label: section }
    }
    //! [0]
}

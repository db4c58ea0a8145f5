// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import org.zeq.lumorana 2.20 as Lumo

Item {
    width: 400
    height: 300
    //! [0]
    ListView {
        id: playlist
        anchors.fill: parent
        model: ListModel {
            ListElement { title: "Overture" }
            ListElement { title: "Aria" }
            ListElement { title: "Finale" }
        }
        delegate: Lumo.BasicListItem {
            id: row
            width: playlist.width
            label: model.title
            leading: Lumo.ListItemDragHandle {
                listItem: row
                listView: playlist
                onMoveRequested: (oldIndex, newIndex) => playlist.model.move(oldIndex, newIndex, 1)
            }
        }
    }
    //! [0]
}

// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import org.zeq.lumorana 2.20 as Lumo

Item {
    width: 400
    height: 300
    //! [0]
    ListView {
        anchors.fill: parent
        model: ListModel {
            ListElement { task: "Buy bread"; done: false }
            ListElement { task: "Water the plants"; done: true }
        }
        delegate: Lumo.CheckableListItem {
            width: ListView.view.width
            label: model.task
            checked: model.done
            onToggled: model.done = checked
        }
    }
    //! [0]
}

// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import org.zeq.lumorana 2.7

// Repeaters whose model is bound later, or given as a plain object list.
Item {
    width: 800
    height: 600

    property alias view: view
    property alias repeater: repeater
    property alias model: pages

    ListModel {
        id: pages
        ListElement { name: "a" }
        ListElement { name: "b" }
        ListElement { name: "c" }
    }

    ColumnView {
        id: view
        anchors.fill: parent
        separatorVisible: false
        columnWidth: 200
        scrollDuration: 0

        Repeater {
            id: repeater
            delegate: Item {
                objectName: model.name || ("n" + index)
            }
        }
    }
}

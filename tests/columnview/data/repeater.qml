// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import org.zeq.lumorana 2.7

// Columns made by a repeater over a list model.
Item {
    width: 800
    height: 600

    property alias view: view
    property alias model: pages

    ListModel {
        id: pages
        ListElement { name: "a" }
        ListElement { name: "b" }
        ListElement { name: "c" }
        ListElement { name: "d" }
    }

    ColumnView {
        id: view
        anchors.fill: parent
        separatorVisible: false
        columnWidth: 200
        scrollDuration: 0

        Repeater {
            model: pages
            delegate: Item {
                objectName: name
            }
        }
    }
}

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
        model: 40
        header: Lumo.AbstractItemViewHeader {
            id: header
            maximumHeight: Lumo.Units.gridUnit * 8
            Rectangle {
                anchors.fill: parent
                color: Lumo.Theme.highlightColor
                opacity: 1 - header.progress / 2
            }
        }
        delegate: Lumo.BasicListItem {
            width: ListView.view.width
            label: qsTr("Row %1").arg(index + 1)
        }
    }
    //! [0]
}

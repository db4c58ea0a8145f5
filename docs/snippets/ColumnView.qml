// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import org.zeq.lumorana 2.20 as Lumo

Item {
    width: 800
    height: 300

    //! [0]
    Lumo.ColumnView {
        id: view
        anchors.fill: parent
        columnWidth: Lumo.Units.gridUnit * 15
        separatorVisible: true

        Rectangle {
            // A sidebar that stays on screen while the other columns scroll.
            Lumo.ColumnView.pinned: true
            color: Lumo.Theme.alternateBackgroundColor
            Lumo.Label { anchors.centerIn: parent; text: qsTr("Folders") }
        }
        Rectangle {
            color: Lumo.Theme.backgroundColor
            Lumo.Label { anchors.centerIn: parent; text: qsTr("Messages") }
        }
        Rectangle {
            // The last column fills the rest but leaves room for two columns beside it.
            Lumo.ColumnView.reservedSpace: view.columnWidth * 2
            color: Lumo.Theme.backgroundColor
            Lumo.Label { anchors.centerIn: parent; text: qsTr("Message %1 of %2").arg(Lumo.ColumnView.index + 1).arg(view.count) }
        }
    }
    //! [0]
}

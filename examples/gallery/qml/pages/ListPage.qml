// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import org.zeq.lumorana 2.20 as Lumo

Lumo.Page {
    id: page
    title: qsTr("Recycled list")
    padding: 0

    property int created: 0
    property int reused: 0

    ListModel {
        id: rows
        Component.onCompleted: {
            const groups = ["Alpha", "Beta", "Gamma", "Delta", "Epsilon"]
            for (let i = 0; i < 10000; ++i) {
                append({ title: qsTr("Row %1").arg(i + 1), group: groups[Math.floor(i / 2000)], even: i % 2 === 0 })
            }
        }
    }

    Component {
        id: rowComponent
        // A row waiting in the recycler's pool has neither model nor recycler.
        Lumo.BasicListItem {
            label: model ? model.title : ""
            subtitle: model ? qsTr("%1 · delegates made %2, reused %3").arg(model.group).arg(page.created).arg(page.reused) : ""
            icon.name: model && model.even ? "favorite" : "mail-message"
            Component.onCompleted: page.created += 1
            Lumo.DelegateRecycler.onReused: page.reused += 1
        }
    }

    ListView {
        id: list
        anchors.fill: parent
        clip: true
        model: rows
        section.property: "group"
        section.delegate: Lumo.ListSectionHeader {
            label: section
        }
        delegate: Lumo.DelegateRecycler {
            width: list.width
            sourceComponent: rowComponent
        }
        QQC2.ScrollBar.vertical: QQC2.ScrollBar {}
        Lumo.WheelHandler {
            target: list
            keyNavigationEnabled: true
        }
        // Start a little way down, so that rows scrolled out have already been handed on.
        Component.onCompleted: Qt.callLater(function() { list.positionViewAtIndex(1995, ListView.Beginning) })
    }
}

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
        model: ["Inbox", "Drafts", "Sent"]
        delegate: Lumo.AbstractListItem {
            width: ListView.view.width
            text: modelData
            alternatingBackground: true
            highlighted: ListView.isCurrentItem
            onClicked: ListView.view.currentIndex = index
        }
    }
    //! [0]
}

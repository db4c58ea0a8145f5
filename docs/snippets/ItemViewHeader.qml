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
        header: Lumo.ItemViewHeader {
            title: qsTr("Holidays")
            backgroundImage.source: "qrc:/icons/talvor-internal/scalable/user.svg"
        }
        delegate: Lumo.BasicListItem {
            width: ListView.view.width
            label: qsTr("Photo %1").arg(index + 1)
        }
    }
    //! [0]
}

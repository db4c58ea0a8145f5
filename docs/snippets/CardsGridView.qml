// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Layouts 1.15
import org.zeq.lumorana 2.20 as Lumo

Item {
    width: 800
    height: 500
    //! [0]
    Lumo.CardsGridView {
        anchors.fill: parent
        model: 12
        cellHeight: Lumo.Units.gridUnit * 8
        delegate: Lumo.Card {
            width: GridView.view.cardWidth
            height: GridView.view.cellHeight - GridView.view.spacing
            banner.title: qsTr("Album %1").arg(index + 1)
            banner.titleIcon: "favorite"
        }
    }
    //! [0]
}

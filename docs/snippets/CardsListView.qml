// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Layouts 1.15
import org.zeq.lumorana 2.20 as Lumo

Item {
    width: 400
    height: 400
    //! [0]
    Lumo.CardsListView {
        anchors.fill: parent
        model: 10
        delegate: Lumo.Card {
            width: ListView.view.cardWidth
            banner.title: qsTr("Story %1").arg(index + 1)
            Lumo.Label {
                Layout.fillWidth: true
                text: qsTr("What happened today.")
            }
        }
    }
    //! [0]
}

// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import org.zeq.lumorana 2.20 as Lumo

Item {
    width: 480
    height: 480

    //! [0]
    QQC2.ScrollView {
        id: scroll
        anchors.fill: parent
        anchors.margins: Lumo.Units.largeSpacing
        contentWidth: availableWidth

        Lumo.AboutItem {
            width: scroll.availableWidth
            aboutData: ({
                displayName: "Tidy Notes",
                version: "3.1.0",
                shortDescription: qsTr("Notes that keep themselves in order"),
                components: [{ name: "Markdown reader", version: "0.9" }]
            })
        }
    }
    //! [0]
}

// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import org.zeq.lumorana 2.20 as Lumo

Item {
    width: 400
    height: 400

    //! [0]
    QQC2.Button {
        text: qsTr("Details")
        onClicked: sheet.open()
    }
    Lumo.OverlaySheet {
        id: sheet
        title: qsTr("Details")
        Lumo.Label {
            text: qsTr("Anything that does not fit on the page.")
        }
        footer: QQC2.Button {
            text: qsTr("Done")
            onClicked: sheet.close()
        }
    }
    //! [0]
}

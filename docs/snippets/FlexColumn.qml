// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Layouts 1.15
import org.zeq.lumorana 2.20 as Lumo

Item {
    width: 1200
    height: 400
    //! [0]
    Lumo.FlexColumn {
        anchors.fill: parent
        maximumWidth: Lumo.Units.gridUnit * 30
        Lumo.Heading { Layout.fillWidth: true; text: qsTr("About") }
        Lumo.Label {
            Layout.fillWidth: true
            text: qsTr("Lines stay short enough to read, however wide the window is.")
        }
    }
    //! [0]
}

// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Layouts 1.15
import org.zeq.lumorana 2.20 as Lumo

Item {
    width: 400
    height: 200

    //! [0]
    Rectangle {
        anchors.fill: parent
        // A view surface of its own; everything inside inherits it.
        Lumo.Theme.colorSet: Lumo.Theme.View
        Lumo.Theme.inherit: false
        color: Lumo.Theme.backgroundColor

        ColumnLayout {
            anchors.centerIn: parent
            Lumo.Label { text: qsTr("Inherits the View colours") }
            Lumo.Label {
                text: qsTr("Overrides one colour")
                Lumo.Theme.textColor: Lumo.Theme.negativeTextColor
            }
        }
    }
    //! [0]
}

// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import org.zeq.lumorana 2.20 as Lumo

Item {
    width: 200
    height: 100

    //! [0]
    Rectangle {
        readonly property string name: "Ada Lovelace"
        anchors.centerIn: parent
        width: 48
        height: 48
        radius: 24
        color: Lumo.NameUtils.colorsFromString(name)

        Text {
            anchors.centerIn: parent
            visible: !Lumo.NameUtils.isStringUnsuitableForInitials(parent.name)
            text: Lumo.NameUtils.initialsFromString(parent.name)
            color: "white"
        }
    }
    //! [0]
}

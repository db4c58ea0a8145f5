// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import org.zeq.lumorana 2.21 as Lumo

Item {
    width: 400
    height: 100

    //! [0]
    Row {
        spacing: Lumo.Units.smallSpacing
        QQC2.Button {
            text: Lumo.Appearance.dark ? qsTr("Light colours") : qsTr("Dark colours")
            onClicked: Lumo.Appearance.colorScheme = Lumo.Appearance.dark ? Lumo.Appearance.Light : Lumo.Appearance.Dark
        }
        QQC2.Button {
            text: qsTr("Purple accent")
            onClicked: Lumo.Appearance.accentColor = "#6a1b9a"
        }
        QQC2.Button {
            text: qsTr("Follow the desktop")
            onClicked: {
                Lumo.Appearance.colorScheme = Lumo.Appearance.System
                Lumo.Appearance.accentColor = undefined
            }
        }
    }
    //! [0]
}

// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Layouts 1.15
import org.zeq.lumorana 2.20 as Lumo
import "contrast.js" as Contrast

// A sample of a colour, labelled legibly on it, with a caption under it.
ColumnLayout {
    property color color
    property string caption
    spacing: 2
    Rectangle {
        Layout.preferredWidth: Lumo.Units.gridUnit * 4
        Layout.preferredHeight: Lumo.Units.gridUnit * 2.5
        radius: 4
        color: parent.color
        border.width: 1
        border.color: Qt.rgba(0, 0, 0, 0.2)
        Lumo.Label {
            anchors.centerIn: parent
            text: Lumo.ColorUtils.brightnessForColor(parent.color) === Lumo.ColorUtils.Dark ? qsTr("dark") : qsTr("light")
            color: Contrast.textOn(parent.color)
            font: Lumo.Theme.smallFont
        }
    }
    Lumo.Label {
        Layout.maximumWidth: Lumo.Units.gridUnit * 5
        text: parent.caption
        font: Lumo.Theme.smallFont
        wrapMode: Text.WordWrap
    }
}

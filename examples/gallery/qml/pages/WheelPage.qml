// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Layouts 1.15
import QtQuick.Controls 2.15 as QQC2
import org.zeq.lumorana 2.20 as Lumo
import "contrast.js" as Contrast

Lumo.Page {
    id: page
    title: qsTr("Wheel scrolling")

    ColumnLayout {
        anchors.fill: parent
        spacing: Lumo.Units.largeSpacing

        Lumo.Label {
            Layout.fillWidth: true
            text: qsTr("The grid below scrolls by %1 px a wheel notch, page-wise with Ctrl or Shift, sideways with Alt, and with the arrow, Page and Home/End keys once focused.")
                .arg(wheel.verticalStepSize)
        }
        RowLayout {
            QQC2.CheckBox {
                id: keys
                text: qsTr("Keys")
                checked: true
            }
            QQC2.CheckBox {
                id: drag
                text: qsTr("No mouse drag")
                checked: true
            }
            Lumo.Label {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignRight
                text: qsTr("x %1, y %2").arg(Math.round(flick.contentX)).arg(Math.round(flick.contentY))
            }
        }

        Flickable {
            id: flick
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            focus: true
            contentWidth: grid.width
            contentHeight: grid.height
            QQC2.ScrollBar.vertical: QQC2.ScrollBar {}
            QQC2.ScrollBar.horizontal: QQC2.ScrollBar {}

            Grid {
                id: grid
                columns: 20
                spacing: 4
                Repeater {
                    model: 400
                    delegate: Rectangle {
                        width: Lumo.Units.gridUnit * 3
                        height: Lumo.Units.gridUnit * 2
                        radius: 3
                        color: Qt.hsla((index % 20) / 20, 0.45, 0.55 + Math.floor(index / 20) / 60, 1)
                        Lumo.Label {
                            anchors.centerIn: parent
                            text: index
                            color: Contrast.textOn(parent.color)
                        }
                    }
                }
            }

            Lumo.WheelHandler {
                id: wheel
                target: flick
                keyNavigationEnabled: keys.checked
                filterMouseEvents: drag.checked
            }
        }
    }
}

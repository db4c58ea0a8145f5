// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Layouts 1.15
import QtQuick.Controls 2.15 as QQC2
import org.zeq.lumorana 2.20 as Lumo

Lumo.ScrollablePage {
    title: qsTr("Shadowed rectangles")

    Lumo.Heading { level: 3; text: qsTr("Radius, corners, border and shadow") }

    Flow {
        Layout.fillWidth: true
        spacing: Lumo.Units.gridUnit * 1.5
        padding: Lumo.Units.gridUnit

        Lumo.ShadowedRectangle {
            width: Lumo.Units.gridUnit * 6
            height: Lumo.Units.gridUnit * 4
            color: Lumo.Theme.highlightColor
            radius: Lumo.Units.gridUnit
            shadow.size: radiusSlider.value
            shadow.color: Qt.rgba(0, 0, 0, 0.4)
        }
        Lumo.ShadowedRectangle {
            width: Lumo.Units.gridUnit * 6
            height: Lumo.Units.gridUnit * 4
            color: "#ffffff"
            radius: Lumo.Units.smallSpacing
            border.width: 3
            border.color: Lumo.Theme.highlightColor
            shadow.size: radiusSlider.value
            shadow.xOffset: 4
            shadow.yOffset: 4
            shadow.color: Qt.rgba(0, 0, 0, 0.3)
        }
        Lumo.ShadowedRectangle {
            width: Lumo.Units.gridUnit * 6
            height: Lumo.Units.gridUnit * 4
            color: "#f9a825"
            corners.topLeftRadius: Lumo.Units.gridUnit * 2
            corners.bottomRightRadius: Lumo.Units.gridUnit * 2
            corners.topRightRadius: 0
            corners.bottomLeftRadius: 0
            shadow.size: radiusSlider.value
            shadow.color: "#80f57f17"
        }
        Lumo.ShadowedRectangle {
            width: Lumo.Units.gridUnit * 4
            height: Lumo.Units.gridUnit * 4
            radius: width / 2
            color: "#43a047"
            border.width: 2
            border.color: "#1b5e20"
            shadow.size: radiusSlider.value / 2
            shadow.yOffset: 3
            shadow.color: Qt.rgba(0, 0, 0, 0.35)
        }
    }

    RowLayout {
        Lumo.Label { text: qsTr("Shadow size") }
        QQC2.Slider {
            id: radiusSlider
            Accessible.name: qsTr("Shadow size")
            Layout.fillWidth: true
            from: 0
            to: 40
            value: 16
        }
    }

    Lumo.Heading { level: 3; text: qsTr("Textures inside the outline") }

    Flow {
        Layout.fillWidth: true
        spacing: Lumo.Units.gridUnit * 1.5
        padding: Lumo.Units.gridUnit

        Lumo.ShadowedImage {
            width: Lumo.Units.gridUnit * 9
            height: Lumo.Units.gridUnit * 6
            source: "qrc:/gallery/images/sunset.png"
            radius: Lumo.Units.gridUnit
            shadow.size: 14
            shadow.color: Qt.rgba(0, 0, 0, 0.4)
        }
        Lumo.ShadowedImage {
            width: Lumo.Units.gridUnit * 9
            height: Lumo.Units.gridUnit * 6
            source: "qrc:/gallery/images/meadow.png"
            corners.topLeftRadius: Lumo.Units.gridUnit * 2
            corners.topRightRadius: 0
            corners.bottomLeftRadius: 0
            corners.bottomRightRadius: Lumo.Units.gridUnit * 2
            border.width: 3
            border.color: "#ffffff"
            shadow.size: 10
            shadow.color: Qt.rgba(0, 0, 0, 0.35)
        }
        // Any item with a texture can be the source, here a live text item.
        Lumo.ShadowedTexture {
            width: Lumo.Units.gridUnit * 6
            height: Lumo.Units.gridUnit * 6
            radius: width / 2
            color: Lumo.Theme.alternateBackgroundColor
            shadow.size: 10
            shadow.color: Qt.rgba(0, 0, 0, 0.3)
            source: ShaderEffectSource {
                width: Lumo.Units.gridUnit * 6
                height: Lumo.Units.gridUnit * 6
                hideSource: true
                // Only its texture is shown, through the rounded outline.
                visible: false
                sourceItem: Rectangle {
                    width: Lumo.Units.gridUnit * 6
                    height: Lumo.Units.gridUnit * 6
                    gradient: Gradient {
                        GradientStop { position: 0; color: "#26a69a" }
                        GradientStop { position: 1; color: "#283593" }
                    }
                    Lumo.Label {
                        anchors.centerIn: parent
                        text: "Lumorana"
                        color: "white"
                        font.weight: Font.Bold
                    }
                }
            }
        }
    }
}

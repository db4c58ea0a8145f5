// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Layouts 1.15
import org.zeq.lumorana 2.20 as Lumo

Lumo.ScrollablePage {
    id: page
    title: qsTr("Image palettes")

    readonly property bool ready: repeater.count > 0 && __readyCount === repeater.count
    property int __readyCount: 0

    Repeater {
        id: repeater
        // Palettes are computed from the files themselves, on a worker thread.
        model: [":/gallery/images/sunset.png", ":/gallery/images/meadow.png", ":/gallery/images/portrait.png"]

        delegate: Rectangle {
            id: card
            Layout.fillWidth: true
            implicitHeight: Lumo.Units.gridUnit * 7
            radius: Lumo.Units.smallSpacing
            color: colors.background

            property bool counted: false

            Lumo.ImageColors {
                id: colors
                source: modelData
                onPaletteChanged: {
                    if (!card.counted && palette.length > 0) {
                        card.counted = true
                        page.__readyCount += 1
                    }
                }
            }

            RowLayout {
                anchors.fill: parent
                anchors.margins: Lumo.Units.largeSpacing
                spacing: Lumo.Units.largeSpacing

                Image {
                    id: picture
                    Layout.preferredWidth: Lumo.Units.gridUnit * 8
                    Layout.fillHeight: true
                    fillMode: Image.PreserveAspectCrop
                    source: "qrc" + modelData
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    Lumo.Label {
                        text: qsTr("Dominant, highlight, average, closest to black and white")
                        color: colors.foreground
                        Layout.fillWidth: true
                    }
                    Row {
                        spacing: 4
                        Repeater {
                            model: [colors.dominant, colors.highlight, colors.average, colors.closestToBlack, colors.closestToWhite]
                            delegate: Rectangle {
                                width: Lumo.Units.gridUnit * 1.5
                                height: width
                                radius: 3
                                color: modelData
                                border.color: colors.foreground
                                border.width: 1
                            }
                        }
                    }
                    Row {
                        spacing: 2
                        Repeater {
                            model: colors.palette
                            delegate: Rectangle {
                                // At most what the card leaves beside the picture, so a phone shows it all.
                                width: Math.max(4, modelData.ratio * Math.min(Lumo.Units.gridUnit * 14,
                                                                              card.width - picture.width - Lumo.Units.largeSpacing * 3
                                                                              - colors.palette.length * 2))
                                height: Lumo.Units.gridUnit
                                color: modelData.color
                            }
                        }
                    }
                }
            }
        }
    }
}

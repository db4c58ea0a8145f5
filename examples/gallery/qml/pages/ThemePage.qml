// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Layouts 1.15
import QtQuick.Controls 2.15 as QQC2
import org.zeq.lumorana 2.21 as Lumo

Lumo.ScrollablePage {
    title: qsTr("Theme colours")

    readonly property var colorSets: [
        { name: "View", value: Lumo.Theme.View },
        { name: "Window", value: Lumo.Theme.Window },
        { name: "Button", value: Lumo.Theme.Button },
        { name: "Selection", value: Lumo.Theme.Selection },
        { name: "Tooltip", value: Lumo.Theme.Tooltip },
        { name: "Complementary", value: Lumo.Theme.Complementary },
        { name: "Header", value: Lumo.Theme.Header }
    ]

    Lumo.Heading {
        level: 3
        text: qsTr("Colour sets")
    }

    Flow {
        Layout.fillWidth: true
        spacing: Lumo.Units.largeSpacing

        Repeater {
            model: colorSets
            delegate: Rectangle {
                Lumo.Theme.colorSet: modelData.value
                Lumo.Theme.inherit: false
                width: Lumo.Units.gridUnit * 9
                height: Lumo.Units.gridUnit * 5
                radius: Lumo.Units.smallSpacing
                color: Lumo.Theme.backgroundColor
                border.color: Lumo.Theme.alternateBackgroundColor
                border.width: 1

                Column {
                    anchors.fill: parent
                    anchors.margins: Lumo.Units.smallSpacing * 2
                    spacing: Lumo.Units.smallSpacing
                    Lumo.Label {
                        text: modelData.name
                        font.weight: Font.DemiBold
                    }
                    Row {
                        spacing: 2
                        Repeater {
                            model: [Lumo.Theme.textColor, Lumo.Theme.highlightColor, Lumo.Theme.alternateBackgroundColor,
                                    Lumo.Theme.positiveTextColor, Lumo.Theme.neutralTextColor, Lumo.Theme.negativeTextColor]
                            delegate: Rectangle {
                                width: Lumo.Units.gridUnit
                                height: width
                                radius: 2
                                color: modelData
                            }
                        }
                    }
                    Lumo.Label {
                        text: qsTr("Link")
                        color: Lumo.Theme.linkColor
                        font: Lumo.Theme.smallFont
                    }
                }
            }
        }
    }

    Lumo.Heading {
        level: 3
        text: qsTr("Overrides and inheritance")
    }

    Lumo.Label {
        Layout.fillWidth: true
        wrapMode: Text.Wrap
        text: qsTr("A colour set on an item (Theme.highlightColor: ...) colours that item. Its children share it only when the item also sets Theme.inherit: false, which gives it a theme record of its own; otherwise they keep the colours of the record they inherit.")
    }

    Flow {
        Layout.fillWidth: true
        spacing: Lumo.Units.largeSpacing

        OverrideBox {
            id: overridden
            ownRecord: true
            caption: qsTr("Override with Theme.inherit: false: its children take the purple.")
        }
        OverrideBox {
            ownRecord: false
            caption: qsTr("Override alone: only the box is purple, its children keep the inherited colours.")
        }
    }

    Lumo.Heading {
        level: 3
        text: qsTr("Colour groups")
    }

    RowLayout {
        spacing: Lumo.Units.largeSpacing
        Repeater {
            model: [{ name: qsTr("Normal"), group: Lumo.Theme.Normal }, { name: qsTr("Inactive"), group: Lumo.Theme.Inactive },
                    { name: qsTr("Disabled"), group: Lumo.Theme.Disabled }]
            // On the group's own background: the groups tint every colour, and the background
            // shows it more than dark text does.
            delegate: Rectangle {
                Lumo.Theme.inherit: false
                Lumo.Theme.colorSet: Lumo.Theme.Button
                Lumo.Theme.colorGroup: modelData.group
                implicitWidth: groupLabel.implicitWidth + Lumo.Units.largeSpacing * 2
                implicitHeight: groupLabel.implicitHeight + Lumo.Units.largeSpacing * 2
                radius: Lumo.Units.smallSpacing
                color: Lumo.Theme.backgroundColor
                border.color: Lumo.Theme.highlightColor
                Lumo.Label {
                    id: groupLabel
                    anchors.centerIn: parent
                    text: modelData.name
                    color: Lumo.Theme.textColor
                }
            }
        }
    }

    contextualActions: [
        Lumo.Action {
            icon.name: "edit-undo"
            text: qsTr("Reset override")
            onTriggered: overridden.Lumo.Theme.highlightColor = undefined
        }
    ]

    // A box that overrides textColor and highlightColor, with or without a record of its own.
    component OverrideBox: Rectangle {
        id: box
        property bool ownRecord: true
        property alias caption: captionLabel.text
        width: Math.min(Lumo.Units.gridUnit * 18, parent ? parent.width : Lumo.Units.gridUnit * 18)
        implicitHeight: overrideColumn.implicitHeight + Lumo.Units.largeSpacing * 2
        height: implicitHeight
        radius: Lumo.Units.smallSpacing
        Lumo.Theme.inherit: !ownRecord
        // Purples that read on the surfaces of either scheme.
        Lumo.Theme.highlightColor: Lumo.Appearance.dark ? "#ce93d8" : "#8e24aa"
        Lumo.Theme.textColor: Lumo.Appearance.dark ? "#e1bee7" : "#4a148c"
        color: "transparent"
        border.width: 2
        border.color: Lumo.Theme.highlightColor

        ColumnLayout {
            id: overrideColumn
            anchors.fill: parent
            anchors.margins: Lumo.Units.largeSpacing
            Lumo.Label {
                id: captionLabel
                Layout.fillWidth: true
                wrapMode: Text.Wrap
            }
            RowLayout {
                spacing: Lumo.Units.largeSpacing
                Rectangle {
                    implicitWidth: Lumo.Units.gridUnit * 4
                    implicitHeight: Lumo.Units.gridUnit * 1.5
                    radius: 3
                    color: Lumo.Theme.highlightColor
                    Lumo.Label {
                        anchors.centerIn: parent
                        text: qsTr("child")
                        color: Lumo.Theme.highlightedTextColor
                    }
                }
                Rectangle {
                    // Switching inheritance off brings back the colour set's own colours.
                    Lumo.Theme.inherit: false
                    Lumo.Theme.colorSet: Lumo.Theme.View
                    implicitWidth: Lumo.Units.gridUnit * 4
                    implicitHeight: Lumo.Units.gridUnit * 1.5
                    radius: 3
                    color: Lumo.Theme.highlightColor
                    Lumo.Label {
                        anchors.centerIn: parent
                        text: qsTr("own set")
                        color: Lumo.Theme.highlightedTextColor
                    }
                }
            }
        }
    }
}

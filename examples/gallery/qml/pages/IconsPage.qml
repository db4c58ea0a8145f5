// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Layouts 1.15
import QtQuick.Controls 2.15 as QQC2
import org.zeq.lumorana 2.20 as Lumo

Lumo.ScrollablePage {
    title: qsTr("Icons")

    component Tile: ColumnLayout {
        property alias source: icon.source
        property alias color: icon.color
        property alias isMask: icon.isMask
        property alias selected: icon.selected
        property string caption
        spacing: Lumo.Units.smallSpacing
        Rectangle {
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: icon.width + Lumo.Units.smallSpacing * 2
            implicitHeight: icon.height + Lumo.Units.smallSpacing * 2
            radius: Lumo.Units.smallSpacing
            // A selected icon is drawn for a highlighted row, so it is shown on the highlight.
            color: icon.selected ? Lumo.Theme.highlightColor : "transparent"
            Lumo.Icon {
                id: icon
                anchors.centerIn: parent
                width: Lumo.Units.iconSizes.large
                height: Lumo.Units.iconSizes.large
            }
        }
        Lumo.Label {
            Layout.alignment: Qt.AlignHCenter
            Layout.maximumWidth: Lumo.Units.gridUnit * 6
            text: parent.caption
            font: Lumo.Theme.smallFont
            horizontalAlignment: Text.AlignHCenter
        }
    }

    Lumo.Heading { level: 3; text: qsTr("From the icon theme") }
    Flow {
        Layout.fillWidth: true
        spacing: Lumo.Units.largeSpacing
        Repeater {
            model: ["document-new", "document-save", "edit-copy", "edit-delete", "edit-undo", "edit-find",
                    "configure", "help-about", "mail-message", "favorite", "user", "dialog-warning"]
            delegate: Tile {
                source: modelData
                caption: modelData
            }
        }
    }

    Lumo.Heading { level: 3; text: qsTr("Files and fallbacks") }
    Flow {
        Layout.fillWidth: true
        spacing: Lumo.Units.largeSpacing
        Tile {
            source: "qrc:/gallery/images/portrait.png"
            caption: qsTr("qrc file")
        }
        Tile {
            source: "qrc:/gallery/images/sunset.png"
            caption: qsTr("picture")
        }
        Tile {
            // No theme has this name: the icon shows its fallback.
            source: "no-such-icon-anywhere"
            caption: qsTr("fallback")
        }
    }

    Lumo.Heading { level: 3; text: qsTr("Recoloured") }
    Flow {
        Layout.fillWidth: true
        spacing: Lumo.Units.largeSpacing
        Repeater {
            model: [Lumo.Theme.highlightColor, Lumo.Theme.positiveTextColor, Lumo.Theme.neutralTextColor, Lumo.Theme.negativeTextColor, "#6a1b9a"]
            delegate: Tile {
                source: "favorite"
                isMask: true
                color: modelData
                caption: String(modelData)
            }
        }
        Tile {
            source: "emblem-symbolic-link-symbolic"
            caption: qsTr("symbolic name")
        }
        Tile {
            source: "edit-find"
            selected: true
            isMask: true
            caption: qsTr("selected")
        }
    }
}

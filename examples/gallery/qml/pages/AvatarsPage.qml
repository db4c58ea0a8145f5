// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Layouts 1.15
import QtQuick.Controls 2.15 as QQC2
import org.zeq.lumorana 2.20 as Lumo

Lumo.ScrollablePage {
    title: qsTr("Avatars")

    readonly property var names: ["Ada Lovelace", "Grace Hopper", "Alan Turing", "Edsger Dijkstra", "Barbara Liskov",
                                  "Σοφία Κοβαλέφσκαγια", "Ólafur Arnalds", "Zoë", "the gallery team", ""]

    Lumo.Heading { level: 3; text: qsTr("Initials and name colours") }
    Flow {
        Layout.fillWidth: true
        spacing: Lumo.Units.largeSpacing
        Repeater {
            model: names
            delegate: ColumnLayout {
                spacing: Lumo.Units.smallSpacing
                Lumo.Avatar {
                    Layout.alignment: Qt.AlignHCenter
                    name: modelData
                }
                Lumo.Label {
                    Layout.alignment: Qt.AlignHCenter
                    Layout.maximumWidth: Lumo.Units.gridUnit * 5
                    text: modelData.length > 0 ? modelData : qsTr("(no name)")
                    font: Lumo.Theme.smallFont
                    elide: Text.ElideRight
                    wrapMode: Text.NoWrap
                }
            }
        }
    }

    Lumo.Heading { level: 3; text: qsTr("Pictures and sizes") }
    // Flows, so that what does not fit beside the rest goes on the next line on a phone.
    Flow {
        Layout.fillWidth: true
        spacing: Lumo.Units.largeSpacing
        Repeater {
            model: [Lumo.Units.iconSizes.medium, Lumo.Units.iconSizes.large, Lumo.Units.iconSizes.huge, Lumo.Units.iconSizes.enormous]
            delegate: Lumo.Avatar {
                width: modelData
                height: modelData
                name: "Portrait"
                source: "qrc:/gallery/images/portrait.png"
            }
        }
        Lumo.Avatar {
            width: Lumo.Units.iconSizes.huge
            height: width
            name: "Someone Unknown"
            initialsMode: Lumo.Avatar.InitialsMode.UseIcon
        }
    }

    Lumo.Heading { level: 3; text: qsTr("With actions") }
    RowLayout {
        spacing: Lumo.Units.largeSpacing
        Lumo.Avatar {
            id: clickable
            implicitWidth: Lumo.Units.iconSizes.huge
            implicitHeight: implicitWidth
            name: "Katherine Johnson"
            actions.main: Lumo.Action {
                text: qsTr("Open profile")
                onTriggered: status.text = qsTr("Opened the profile of %1").arg(clickable.name)
            }
            actions.secondary: Lumo.Action {
                icon.name: "mail-message"
                text: qsTr("Write")
                onTriggered: status.text = qsTr("Writing to %1").arg(clickable.name)
            }
        }
        Lumo.Label {
            id: status
            Layout.fillWidth: true
            text: qsTr("Click the avatar or its small button.")
        }
    }

    Lumo.Heading { level: 3; text: qsTr("NameUtils") }
    Flow {
        Layout.fillWidth: true
        spacing: Lumo.Units.largeSpacing
        Repeater {
            model: names
            // The name's colour as a dot: text in it would not read on every background.
            delegate: Row {
                spacing: Lumo.Units.smallSpacing
                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: Lumo.Units.iconSizes.small
                    height: width
                    radius: width / 2
                    color: Lumo.NameUtils.colorsFromString(modelData)
                }
                Lumo.Label {
                    text: "“" + modelData + "” → " + Lumo.NameUtils.initialsFromString(modelData)
                          + (Lumo.NameUtils.isStringUnsuitableForInitials(modelData) ? qsTr(" (unsuitable)") : "")
                }
            }
        }
    }
}

// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Layouts 1.15
import QtQuick.Controls 2.15 as QQC2
import org.zeq.lumorana 2.20 as Lumo

Lumo.ScrollablePage {
    title: qsTr("Components")

    actions: [
        Lumo.Action { icon.name: "list-add"; text: qsTr("Add chip"); onTriggered: chips.model = chips.model.concat([qsTr("New")]) }
    ]

    Lumo.Heading { level: 1; text: qsTr("Heading 1") }
    Lumo.Heading { level: 3; text: qsTr("Heading 3") }
    Lumo.Label {
        Layout.fillWidth: true
        text: qsTr("A label wraps its text across lines and follows the theme's text colour. It can also carry <a href=\"https://example.org\">links</a>.")
        textFormat: Text.StyledText
    }
    Lumo.Separator { Layout.fillWidth: true }

    Lumo.InlineMessage {
        Layout.fillWidth: true
        text: qsTr("An inline message tells about something on this page.")
        showCloseButton: true
    }
    Lumo.InlineMessage {
        Layout.fillWidth: true
        type: Lumo.MessageType.Positive
        text: qsTr("Saved.")
    }
    Lumo.InlineMessage {
        Layout.fillWidth: true
        type: Lumo.MessageType.Warning
        text: qsTr("The battery is low.")
        actions: [ Lumo.Action { text: qsTr("Dismiss") } ]
    }
    Lumo.InlineMessage {
        Layout.fillWidth: true
        type: Lumo.MessageType.Error
        text: qsTr("The file could not be written.")
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: Lumo.Units.largeSpacing
        Lumo.Card {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop
            banner.source: "qrc:/gallery/images/meadow.png"
            banner.title: qsTr("A card")
            actions: [
                Lumo.Action { icon.name: "favorite"; text: qsTr("Like") },
                Lumo.Action { icon.name: "edit-copy"; text: qsTr("Share") }
            ]
            Lumo.Label {
                Layout.fillWidth: true
                text: qsTr("Cards group a picture, a text and actions.")
            }
        }
        Lumo.AbstractCard {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop
            showClickFeedback: true
            Accessible.name: qsTr("An abstract card")
            Lumo.Heading { level: 4; text: qsTr("An abstract card") }
            Lumo.Label {
                Layout.fillWidth: true
                text: qsTr("Only a raised surface with content.")
            }
        }
    }

    Flow {
        Layout.fillWidth: true
        spacing: Lumo.Units.smallSpacing
        Repeater {
            id: chips
            model: [qsTr("Photos"), qsTr("Music"), qsTr("Documents"), qsTr("Videos")]
            delegate: Lumo.Chip {
                text: modelData
                icon.name: "favorite"
                checked: index === 0
                onRemoved: {
                    const list = chips.model.slice()
                    list.splice(index, 1)
                    chips.model = list
                }
            }
        }
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: Lumo.Units.largeSpacing
        Lumo.SearchField {
            Layout.fillWidth: true
            text: qsTr("lumorana")
        }
        Lumo.PasswordField {
            Layout.fillWidth: true
            text: "secret"
        }
    }

    Lumo.Separator { Layout.fillWidth: true }

    Lumo.PlaceholderMessage {
        Layout.fillWidth: true
        Layout.topMargin: Lumo.Units.gridUnit
        iconName: "mail-message"
        text: qsTr("No messages")
        explanation: qsTr("A placeholder stands in for an empty view.")
        helpfulAction: Lumo.Action { icon.name: "document-new"; text: qsTr("Write one") }
    }
}

// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Layouts 1.15
import QtQuick.Controls 2.15 as QQC2
import org.zeq.lumorana 2.20 as Lumo

// Small controls: fields with actions, chips, links, selectable text, messages and loading
// placeholders.
Lumo.ScrollablePage {
    id: page
    title: qsTr("Controls")

    Lumo.Heading { level: 3; text: qsTr("Fields") }
    ColumnLayout {
        spacing: Lumo.Units.smallSpacing
        QQC2.TextField { placeholderText: qsTr("A plain text field") }
        Lumo.SearchField { delaySearch: true; onAccepted: searchResult.text = qsTr("Searched for “%1”").arg(text) }
        Lumo.PasswordField { text: "correct horse" }
        Lumo.ActionTextField {
            id: note
            placeholderText: qsTr("Note (Ctrl+K)")
            focusSequence: "Ctrl+K"
            leftActions: [ Lumo.Action { icon.name: "favorite"; text: qsTr("Favourite") } ]
            rightActions: [
                Lumo.Action { icon.name: "edit-copy"; text: qsTr("Copy"); onTriggered: note.copy() },
                Lumo.Action { icon.name: "edit-delete"; text: qsTr("Delete"); visible: note.text.length > 0; onTriggered: note.clear() }
            ]
        }
        Lumo.Label { id: searchResult; opacity: 0.8; text: qsTr("Type in the search field") }
    }

    Lumo.Heading { level: 3; text: qsTr("Chips") }
    Flow {
        Layout.fillWidth: true
        spacing: Lumo.Units.smallSpacing
        Repeater {
            id: chips
            model: [qsTr("Photos"), qsTr("Music"), qsTr("Documents"), qsTr("Videos")]
            delegate: Lumo.Chip {
                text: modelData
                icon.name: index === 0 ? "favorite" : ""
                checked: index === 1
                onRemoved: chips.model = chips.model.filter(function(name) { return name !== modelData })
            }
        }
        Lumo.Chip { text: qsTr("Not closable"); closable: false }
    }

    Lumo.Heading { level: 3; text: qsTr("Links and text") }
    RowLayout {
        spacing: Lumo.Units.largeSpacing
        Lumo.LinkButton { text: qsTr("A link button"); onClicked: linkResult.text = qsTr("Link activated") }
        Lumo.UrlButton { url: "https://example.org/lumorana" }
    }
    Lumo.Label { id: linkResult; opacity: 0.8; text: qsTr("Right-click the address to copy it") }
    Lumo.SelectableLabel {
        Layout.fillWidth: true
        text: qsTr("This text can be selected with the mouse, the keyboard or a long press, and copied, yet it looks like any other label.")
    }

    Lumo.Heading { level: 3; text: qsTr("Inline messages") }
    Lumo.InlineMessage {
        Layout.fillWidth: true
        text: qsTr("An inline message tells about something on this page. Its icon stands beside the first line, however many lines follow.")
        showCloseButton: true
    }
    Lumo.InlineMessage {
        Layout.fillWidth: true
        type: Lumo.MessageType.Warning
        text: qsTr("The battery is low.")
        actions: [ Lumo.Action { text: qsTr("Dismiss"); icon.name: "window-close" } ]
    }
    Lumo.InlineMessage {
        Layout.fillWidth: true
        type: Lumo.MessageType.Error
        position: Lumo.InlineMessage.Position.Header
        text: qsTr("A header message spans its view.")
    }

    Lumo.Heading { level: 3; text: qsTr("Loading") }
    GridLayout {
        Layout.fillWidth: true
        columns: page.width > Lumo.Units.gridUnit * 24 ? 2 : 1
        Lumo.LoadingPlaceholder { Layout.fillWidth: true }
        Lumo.LoadingPlaceholder {
            Layout.fillWidth: true
            determinate: true
            text: qsTr("Downloading")
            explanation: qsTr("40 of 100 files")
            progressBar.value: 0.4
        }
    }
}

// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Layouts 1.15
import QtQuick.Controls 2.15 as QQC2
import org.zeq.lumorana 2.20 as Lumo

// Dialogs: a prompt, a prompt with a text field, a menu of actions and a dialog with long
// content. The prompt opens when the page is shown, so that its picture shows it open.
Lumo.ScrollablePage {
    id: page
    title: qsTr("Dialogs")

    property string outcome: qsTr("none")
    // The gallery's screenshots wait for the dialog to have opened.
    readonly property bool ready: prompt.opened

    Lumo.Label {
        Layout.fillWidth: true
        text: qsTr("Dialogs stand centred over the window, never larger than it; Escape, Back and a tap beside them reject them.")
    }
    Flow {
        Layout.fillWidth: true
        spacing: Lumo.Units.largeSpacing
        QQC2.Button { text: qsTr("Ask a question"); onClicked: prompt.open() }
        QQC2.Button { text: qsTr("Ask for a name"); onClicked: rename.open() }
        QQC2.Button { text: qsTr("Offer actions"); onClicked: menu.open() }
        QQC2.Button { text: qsTr("Long content"); onClicked: terms.open() }
    }
    Lumo.Label {
        Layout.fillWidth: true
        text: qsTr("Outcome: %1").arg(page.outcome)
    }
    Lumo.LoadingPlaceholder {
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: Lumo.Units.gridUnit
        text: qsTr("Fetching the list…")
    }

    Lumo.PromptDialog {
        id: prompt
        title: qsTr("Delete the album?")
        text: qsTr("The album “Holidays” and its 128 photos will be moved to the wastebasket.")
        standardButtons: QQC2.Dialog.Ok | QQC2.Dialog.Cancel
        customFooterActions: [
            Lumo.Action { text: qsTr("Keep a copy"); icon.name: "edit-copy"; onTriggered: { page.outcome = qsTr("copy kept"); prompt.close() } }
        ]
        onAccepted: page.outcome = qsTr("deleted")
        onRejected: page.outcome = qsTr("kept")
    }
    Lumo.PromptDialog {
        id: rename
        title: qsTr("Rename")
        text: qsTr("A new name for the album:")
        showTextField: true
        textField.text: qsTr("Holidays")
        onAccepted: page.outcome = qsTr("renamed to “%1”").arg(textField.text)
    }
    Lumo.MenuDialog {
        id: menu
        title: qsTr("Share with")
        actions: [
            Lumo.Action { text: qsTr("Copy link"); icon.name: "edit-copy"; tooltip: qsTr("To the clipboard"); onTriggered: page.outcome = text },
            Lumo.Action { text: qsTr("Mail"); icon.name: "mail-message"; onTriggered: page.outcome = text },
            Lumo.Action { text: qsTr("Favourites"); icon.name: "favorite"; onTriggered: page.outcome = text }
        ]
    }
    Lumo.Dialog {
        id: terms
        title: qsTr("Terms")
        subtitle: qsTr("Please read them")
        standardButtons: QQC2.Dialog.Close
        flatFooterButtons: true
        Lumo.Label {
            text: qsTr("These terms are long enough to scroll inside the dialog. ").repeat(40)
        }
    }

    // Opens the prompt once the page is in the window.
    Timer {
        interval: 0
        running: true
        onTriggered: prompt.open()
    }
}

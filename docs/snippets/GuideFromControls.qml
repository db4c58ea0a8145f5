// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import org.zeq.lumorana 2.20 as Lumo

Item {
    width: 360
    height: 420

    //! [0]
    Column {
        width: parent.width
        // ItemDelegate: a list row with a label, subtitle and icon.
        Lumo.BasicListItem {
            width: parent.width
            label: "Wi-Fi"
            subtitle: "Connected"
            icon.name: "configure"
        }
        // CheckDelegate: the same row with a check box.
        Lumo.CheckableListItem {
            width: parent.width
            label: "Bluetooth"
            checked: true
        }
        // SwipeDelegate: a row whose actions are revealed by a swipe on a touch screen and shown
        // on hover on a desktop.
        Lumo.SwipeListItem {
            width: parent.width
            actions: [
                Lumo.Action { text: "Remove"; icon.name: "edit-delete" }
            ]
            Lumo.Label { text: "Swipe me" }
        }
        // TextField: a search field with its clear button and search shortcut.
        Lumo.SearchField {
            width: parent.width
        }
        // Frame: a card with a title, content and actions.
        Lumo.Card {
            width: parent.width
            banner.title: "A card"
            contentItem: Lumo.Label { text: "Content" }
        }
        // Plain Qt Quick Controls stay usable beside the components.
        QQC2.Button {
            text: "A plain button"
        }
    }
    //! [0]
}

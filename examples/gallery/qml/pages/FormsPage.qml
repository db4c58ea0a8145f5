// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Layouts 1.15
import QtQuick.Controls 2.15 as QQC2
import org.zeq.lumorana 2.20 as Lumo

Lumo.ScrollablePage {
    id: page
    title: qsTr("Forms and size groups")

    Lumo.FormLayout {
        Layout.fillWidth: true

        Item {
            Lumo.FormData.label: qsTr("Account")
            Lumo.FormData.isSection: true
        }
        QQC2.TextField {
            Lumo.FormData.label: qsTr("&Name:")
            Accessible.name: qsTr("Name")
            text: "Ada Lovelace"
        }
        QQC2.TextField {
            Lumo.FormData.label: qsTr("&E-mail:")
            placeholderText: "ada@example.org"
        }
        Lumo.PasswordField {
            Lumo.FormData.label: qsTr("&Password:")
        }
        Item {
            Lumo.FormData.label: qsTr("Preferences")
            Lumo.FormData.isSection: true
        }
        QQC2.ComboBox {
            Lumo.FormData.label: qsTr("&Language:")
            Accessible.name: qsTr("Language")
            model: ["English", "Deutsch", "Français", "日本語"]
        }
        QQC2.CheckBox {
            Lumo.FormData.label: qsTr("&Updates:")
            text: qsTr("Install automatically")
            checked: true
        }
        QQC2.SpinBox {
            Lumo.FormData.label: qsTr("&Font size:")
            Accessible.name: qsTr("Font size")
            value: 11
            from: 6
            to: 40
        }
    }

    Lumo.Separator { Layout.fillWidth: true }

    // Wrapped, so that a phone shows the whole heading.
    Lumo.Heading { level: 3; Layout.fillWidth: true; wrapMode: Text.WordWrap; text: qsTr("A size group makes these buttons equally wide") }
    RowLayout {
        spacing: Lumo.Units.smallSpacing
        QQC2.Button { id: b1; text: qsTr("OK") }
        QQC2.Button { id: b2; text: qsTr("Apply") }
        QQC2.Button { id: b3; text: qsTr("Defaults") }
    }
    Lumo.SizeGroup {
        mode: Lumo.SizeGroup.Width
        items: [b1, b2, b3]
    }

    Lumo.Heading { level: 3; text: qsTr("Without one") }
    RowLayout {
        spacing: Lumo.Units.smallSpacing
        QQC2.Button { text: qsTr("OK") }
        QQC2.Button { text: qsTr("Apply") }
        QQC2.Button { text: qsTr("Defaults") }
    }
}

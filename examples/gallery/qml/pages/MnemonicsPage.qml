// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Layouts 1.15
import QtQuick.Controls 2.15 as QQC2
import org.zeq.lumorana 2.20 as Lumo

Lumo.ScrollablePage {
    id: page
    title: qsTr("Mnemonics")

    property string pressed: ""

    // A button whose text carries its mnemonic, underlined while Alt is held.
    component MnemonicButton: QQC2.Button {
        id: button
        property string label
        // The name a screen reader reads: the label without its marker.
        text: label.replace(/&(.)/g, "$1")
        property int controlType: Lumo.MnemonicData.SecondaryControl
        Lumo.MnemonicData.label: label
        Lumo.MnemonicData.controlType: controlType
        Lumo.MnemonicData.active: page.showAll
        contentItem: Lumo.Label {
            text: button.Lumo.MnemonicData.richTextLabel
            textFormat: Text.StyledText
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.NoWrap
        }
        Shortcut {
            sequence: button.Lumo.MnemonicData.sequence
            onActivated: button.clicked()
        }
        onClicked: page.pressed = Lumo.MnemonicData.mnemonicLabel
    }

    property bool showAll: true

    Lumo.Label {
        Layout.fillWidth: true
        text: qsTr("Every control picks one letter of its label; heavier kinds (dialog buttons, menu items) choose first and no letter is used twice. Hold Alt to see them, press Alt and the letter to trigger.")
    }
    QQC2.Switch {
        text: qsTr("Underline without Alt")
        checked: page.showAll
        onToggled: page.showAll = checked
    }

    Lumo.Heading { level: 3; text: qsTr("Dialog buttons") }
    RowLayout {
        MnemonicButton { label: qsTr("&Save"); controlType: Lumo.MnemonicData.DialogButton }
        MnemonicButton { label: qsTr("Save &As"); controlType: Lumo.MnemonicData.DialogButton }
        MnemonicButton { label: qsTr("Cancel"); controlType: Lumo.MnemonicData.DialogButton }
    }
    Lumo.Heading { level: 3; text: qsTr("Actions and secondary controls") }
    Flow {
        Layout.fillWidth: true
        spacing: Lumo.Units.smallSpacing
        MnemonicButton { label: qsTr("Settings"); controlType: Lumo.MnemonicData.ActionElement }
        MnemonicButton { label: qsTr("Search"); controlType: Lumo.MnemonicData.ActionElement }
        MnemonicButton { label: qsTr("Share"); }
        MnemonicButton { label: qsTr("Sort"); }
        MnemonicButton { label: qsTr("Select all"); }
    }
    Lumo.Label {
        Layout.fillWidth: true
        text: page.pressed.length > 0 ? qsTr("Pressed: %1").arg(page.pressed) : qsTr("Nothing pressed yet.")
        opacity: 0.8
    }
}

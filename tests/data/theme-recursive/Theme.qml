// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import org.zeq.lumorana 2.16 as Lumo

// A theme file whose own item asks for its Theme while the file is being created. The item reports
// the text colour it sees through the application's organisation name, where a test can read it.
Lumo.BasicThemeDefinition {
    textColor: "#123123"
    property Item probe: Item {
        property color text: Lumo.Theme.textColor
        onTextChanged: Qt.application.organization = text.toString()
        Component.onCompleted: Qt.application.organization = text.toString()
    }
}

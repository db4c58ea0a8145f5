// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import org.zeq.lumorana 2.20 as Lumo

// The root of a style's Theme.qml is a definition like this one.
Item {
    width: 200
    height: 100

    //! [0]
    Lumo.BasicThemeDefinition {
        id: definition
        textColor: "#232629"
        backgroundColor: "#eff0f1"
        highlightColor: "#2b6cb0"
        viewBackgroundColor: "#fcfcfc"
        buttonBackgroundColor: "#e3e5e7"
        headerBackgroundColor: "#dee0e2"
    }
    //! [0]

    Rectangle {
        anchors.fill: parent
        color: definition.viewBackgroundColor
    }
}

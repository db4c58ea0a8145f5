// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import org.zeq.lumorana 2.16 as Lumo

// The test style's theme, in the style directory: a few colours of its own, one of them and a font bound.
Lumo.BasicThemeDefinition {
    textColor: "#102030"
    highlightColor: "#708090"
    viewBackgroundColor: Qt.application.name === "night" ? "#000000" : "#405060"
    smallFont.pointSize: Qt.application.name === "night" ? 21 : 7
    onSync: object.objectName = "synced"
}

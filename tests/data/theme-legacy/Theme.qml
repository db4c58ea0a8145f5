// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15

// A theme of the old kind: a plain object with colour properties and propagation methods.
QtObject {
    property color textColor: Qt.application.name === "legacy-changed" ? "#00ff00" : "#112233"
    property color backgroundColor: "#445566"
    property color viewBackgroundColor: "#778899"
    // Not colours: both arrive as invalid colours. linkColor is missing altogether.
    property int visitedLinkColor: 42
    property string highlightColor: "not a colour"

    function __propagateColorSet(object, context) {
        object.objectName += "set:" + context + ";"
    }
    function __propagateTextColor(object, color) {
        object.objectName += "text:" + color + ";"
    }
    function __propagatePrimaryColor(object, color) {
        object.objectName += "primary;"
    }
    function __propagateAccentColor(object, color) {
        object.objectName += "accent;"
    }
}

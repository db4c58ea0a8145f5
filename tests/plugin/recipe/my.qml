// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import org.zeq.lumorana 2.20 as Lumo

// The README's qmlscene example with a component of the style in it.
Item {
    width: Lumo.Units.gridUnit * 20
    height: Lumo.Units.gridUnit * 10

    Lumo.Label {
        id: label
        text: "Hello"
    }

    Component.onCompleted: {
        // Plain Qt Quick Controls labels neither wrap nor elide; the default style's Label does both.
        const fromDefaultStyle = label.wrapMode === Text.WordWrap && label.elide === Text.ElideRight
            && Qt.colorEqual(label.color, Lumo.Theme.textColor)
        console.log(fromDefaultStyle ? "Label of the default style created" : "Label of another style created")
    }
}

// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import org.zeq.lumorana.private 2.14 as LumoPrivate
import org.zeq.lumorana 2.20 as Lumo

// The same plugin loaded first under its private module name finds the default style just as well.
Item {
    width: 200
    height: 100

    Lumo.Label {
        id: label
        text: "Hello"
    }

    Component.onCompleted: {
        const fromDefaultStyle = label.wrapMode === Text.WordWrap && label.elide === Text.ElideRight
            && Qt.colorEqual(label.color, Lumo.Theme.textColor)
        console.log(fromDefaultStyle ? "Label of the default style created" : "Label of another style created")
    }
}

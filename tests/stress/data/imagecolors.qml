// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import org.zeq.lumorana 2.14 as Lumo

// Palette sources the test destroys while their jobs run.
Item {
    id: root
    width: 200
    height: 200

    function makeSource() {
        return sourceComponent.createObject(root)
    }
    function makeColors() {
        return colorsComponent.createObject(null)
    }

    Component {
        id: sourceComponent
        Rectangle {
            width: 64
            height: 64
            color: "#2060e0"
        }
    }
    Component {
        id: colorsComponent
        Lumo.ImageColors {}
    }
}

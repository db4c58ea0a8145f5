// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import org.zeq.lumorana 2.9 as Lumo

// Two flickables for one wheel handler: the first is destroyed mid-scroll, the second takes over.
Item {
    id: root
    width: 200
    height: 400

    property alias handler: handler
    property alias second: second
    property var first: firstComponent.createObject(root)

    Component {
        id: firstComponent
        Flickable {
            width: 200
            height: 200
            contentWidth: 1000
            contentHeight: 2000
            Rectangle { width: 1000; height: 2000; color: "steelblue" }
        }
    }

    Flickable {
        id: second
        y: 200
        width: 200
        height: 200
        contentWidth: 1000
        contentHeight: 2000
        Rectangle { width: 1000; height: 2000; color: "tan" }
    }

    Lumo.WheelHandler {
        id: handler
        target: root.first
    }
}

// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import org.zeq.lumorana 2.14 as Lumo

// An owning theme with children that share its record; the test destroys the owner.
Item {
    id: root
    width: 200
    height: 200

    property alias other: other
    property var owner: ownerComponent.createObject(root)
    property var sharers: []

    Lumo.Theme.inherit: false
    Lumo.Theme.textColor: "#00ff00"

    function makeSharers(count) {
        for (var i = 0; i < count; ++i) {
            var child = sharerComponent.createObject(null)
            child.parent = owner
            sharers.push(child)
        }
    }

    Component {
        id: ownerComponent
        Item {
            Lumo.Theme.inherit: false
            Lumo.Theme.textColor: "#ff0000"
        }
    }
    Component {
        id: sharerComponent
        Item {
            property color themeText: Lumo.Theme.textColor
        }
    }

    Item {
        id: other
        Lumo.Theme.inherit: false
        Lumo.Theme.textColor: "#0000ff"
    }
}

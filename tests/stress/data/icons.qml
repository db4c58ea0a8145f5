// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import org.zeq.lumorana 2.14 as Lumo

// Icons downloading from the test's server, made and destroyed by the test.
Item {
    id: root
    width: 400
    height: 400

    function makeIcon(url, x) {
        return iconComponent.createObject(root, {source: url, x: x})
    }

    Component {
        id: iconComponent
        Lumo.Icon {
            width: 16
            height: 16
        }
    }
}

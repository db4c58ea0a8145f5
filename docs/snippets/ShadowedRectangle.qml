// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import org.zeq.lumorana 2.20 as Lumo

Item {
    width: 300
    height: 200

    //! [0]
    Lumo.ShadowedRectangle {
        anchors.centerIn: parent
        width: 200
        height: 120
        color: Lumo.Theme.backgroundColor
        radius: 12
        // Square bottom corners, e.g. for a tab.
        corners.bottomLeftRadius: 0
        corners.bottomRightRadius: 0
        border.width: 1
        border.color: Lumo.Theme.disabledTextColor
        shadow.size: 16
        shadow.yOffset: 3
        shadow.color: Qt.rgba(0, 0, 0, 0.3)
    }
    //! [0]
}

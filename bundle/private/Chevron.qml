// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import org.zeq.lumorana 2.20 as Lumo

// A chevron of two strokes pointing down, or where `rotation` turns it: 90 is left, -90 right.
// Drawn rather than taken from the icon theme, so menus and combo boxes need no icons installed.
Item {
    id: root

    property color color: Lumo.Theme.textColor

    implicitWidth: Lumo.Units.iconSizes.small
    implicitHeight: implicitWidth

    Repeater {
        model: 2
        Rectangle {
            readonly property real stroke: Math.max(1.5, root.width / 10)
            width: root.width * 0.42
            height: stroke
            antialiasing: true
            // Centres half a stroke apart along the diagonal, so the two ends meet at the tip.
            x: root.width / 2 + (index === 0 ? -1 : 1) * (width - stroke) / 2 * Math.SQRT1_2 - width / 2
            y: root.height / 2 - height / 2
            rotation: index === 0 ? 45 : -45
            color: root.color
        }
    }
}

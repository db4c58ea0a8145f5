// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import org.zeq.lumorana 2.20 as Lumo

// A ring of dots that turns while something is under way; it stands still when the theme's
// durations are zero.
T.BusyIndicator {
    id: control

    implicitWidth: Lumo.Units.iconSizes.large
    implicitHeight: implicitWidth

    Accessible.role: Accessible.Animation
    Accessible.name: qsTr("Loading")

    contentItem: Item {
        id: ring
        readonly property int dots: 8
        visible: control.running
        Repeater {
            model: ring.dots
            Rectangle {
                readonly property real angle: index / ring.dots * 2 * Math.PI
                width: ring.width / 5
                height: width
                radius: width / 2
                x: (ring.width - width) / 2 + Math.cos(angle) * (ring.width - width) / 2
                y: (ring.height - height) / 2 + Math.sin(angle) * (ring.height - height) / 2
                color: Lumo.Theme.highlightColor
                opacity: 0.2 + 0.8 * index / ring.dots
            }
        }
        RotationAnimator on rotation {
            from: 0
            to: 360
            duration: Lumo.Units.veryLongDuration * 3
            loops: Animation.Infinite
            running: control.running && control.visible && Lumo.Units.veryLongDuration > 0
        }
    }
}

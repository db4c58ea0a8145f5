// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import org.zeq.lumorana 2.20 as Lumo
import "impl" as Impl

// A dial: a ring with the accent arc up to the value and a handle on the ring.
T.Dial {
    id: control

    Lumo.Theme.colorSet: Lumo.Theme.Button
    Lumo.Theme.inherit: false

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)
    hoverEnabled: true

    background: Rectangle {
        implicitWidth: Lumo.Units.gridUnit * 5
        implicitHeight: Lumo.Units.gridUnit * 5
        x: control.width / 2 - width / 2
        y: control.height / 2 - height / 2
        width: Math.max(64, Math.min(control.width, control.height))
        height: width
        radius: width / 2
        color: Lumo.Theme.backgroundColor
        opacity: control.enabled ? 1 : 0.6
        border.width: control.visualFocus ? 2 : Math.max(2, Lumo.Units.smallSpacing / 2)
        border.color: control.visualFocus ? Lumo.Theme.focusColor : Impl.Style.strongBorderColor(Lumo.Theme)
    }

    handle: Impl.SliderHandle {
        id: handleItem
        x: control.background.x + control.background.width / 2 - width / 2
        y: control.background.y + control.background.height / 2 - height / 2
        control: control
        pressed: control.pressed
        transform: [
            Translate {
                y: -Math.min(control.background.width, control.background.height) * 0.4 + handleItem.height / 2
            },
            Rotation {
                angle: control.angle
                origin.x: handleItem.width / 2
                origin.y: handleItem.height / 2
            }
        ]
    }
}

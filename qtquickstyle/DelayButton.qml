// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import org.zeq.lumorana 2.20 as Lumo
import "impl" as Impl

// A push button that fills with the accent from its start while held; activated once full.
T.DelayButton {
    id: control

    Lumo.Theme.colorSet: Lumo.Theme.Button
    Lumo.Theme.inherit: false

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)
    padding: Lumo.Units.smallSpacing
    leftPadding: Lumo.Units.largeSpacing
    rightPadding: Lumo.Units.largeSpacing
    spacing: Lumo.Units.smallSpacing
    hoverEnabled: true

    transition: Transition {
        NumberAnimation { duration: control.delay * (control.pressed ? 1.0 - control.progress : 0.3 * control.progress) }
    }

    contentItem: Impl.ButtonContent {
        control: control
    }

    background: Rectangle {
        implicitWidth: Lumo.Units.gridUnit * 4
        implicitHeight: Impl.Style.controlHeight
        radius: Impl.Style.controlRadius
        color: Impl.Style.stateBackground(Lumo.Theme, control.down, control.checked, control.hovered)
        opacity: control.enabled ? 1 : 0.6
        border.width: control.visualFocus ? 2 : 1
        border.color: control.visualFocus || control.checked ? Lumo.Theme.focusColor : Impl.Style.strongBorderColor(Lumo.Theme)
        clip: true

        Rectangle {
            width: control.progress * parent.width
            height: parent.height
            x: control.mirrored ? parent.width - width : 0
            radius: parent.radius
            color: Impl.Style.mix(Lumo.Theme.backgroundColor, Lumo.Theme.highlightColor, 0.5)
        }
    }
}

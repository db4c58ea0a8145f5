// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import org.zeq.lumorana 2.20 as Lumo
import "impl" as Impl

// A round button: the push button's colours on a circle; highlighted fills it with the accent.
T.RoundButton {
    id: control

    Lumo.Theme.colorSet: Lumo.Theme.Button
    Lumo.Theme.inherit: false

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)
    padding: Lumo.Units.smallSpacing
    spacing: Lumo.Units.smallSpacing
    hoverEnabled: true
    icon.width: Lumo.Units.iconSizes.small
    icon.height: Lumo.Units.iconSizes.small

    contentItem: Impl.ButtonContent {
        control: control
        textColor: !control.enabled ? Lumo.Theme.disabledTextColor
                 : control.highlighted ? Lumo.Theme.highlightedTextColor : Lumo.Theme.textColor
    }

    background: Rectangle {
        implicitWidth: Impl.Style.controlHeight
        implicitHeight: Impl.Style.controlHeight
        radius: control.radius
        visible: !control.flat || control.down || control.checked || control.hovered || control.visualFocus
        color: control.highlighted ? (control.down ? Qt.darker(Lumo.Theme.highlightColor, 1.2) : Lumo.Theme.highlightColor)
             : Impl.Style.stateBackground(Lumo.Theme, control.down, control.checked, control.hovered)
        opacity: control.enabled ? 1 : 0.6
        border.width: control.visualFocus ? 2 : 1
        border.color: control.visualFocus || control.checked ? Lumo.Theme.focusColor
                    : control.highlighted ? Lumo.Theme.highlightColor : Impl.Style.strongBorderColor(Lumo.Theme)
    }
}

// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import org.zeq.lumorana 2.20 as Lumo
import "." as Private

// The style's push button, for dialogs, messages and placeholders and for applications under the
// Lumorana Qt Quick Controls style: a framed button in the Button colour set. `flat` drops the
// frame until hovered; a highlighted (primary) button is filled with the accent.
T.Button {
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
    icon.width: Lumo.Units.iconSizes.small
    icon.height: Lumo.Units.iconSizes.small

    Accessible.name: text
    Accessible.role: Accessible.Button

    contentItem: Private.ButtonContent {
        control: control
        textColor: !control.enabled ? Lumo.Theme.disabledTextColor
                 : control.highlighted && !control.flat ? Lumo.Theme.highlightedTextColor
                 : Lumo.Theme.textColor
    }

    background: Rectangle {
        implicitWidth: Lumo.Units.gridUnit * 4
        implicitHeight: Private.Style.controlHeight
        radius: Private.Style.controlRadius
        visible: !control.flat || control.down || control.checked || control.hovered || control.visualFocus
        color: control.highlighted && !control.flat
               ? (control.down ? Qt.darker(Lumo.Theme.highlightColor, 1.2) : control.hovered ? Qt.lighter(Lumo.Theme.highlightColor, 1.1) : Lumo.Theme.highlightColor)
               : Private.Style.stateBackground(Lumo.Theme, control.down, control.checked, control.hovered)
        opacity: control.enabled ? 1 : 0.6
        border.width: control.visualFocus ? 2 : 1
        border.color: control.visualFocus || control.checked ? Lumo.Theme.focusColor
                    : control.highlighted ? Lumo.Theme.highlightColor
                    : Private.Style.strongBorderColor(Lumo.Theme)
    }
}

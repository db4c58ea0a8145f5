// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import org.zeq.lumorana 2.20 as Lumo
import "." as Private

// The style's flat button for bars, fields and rows: transparent until hovered, pressed or
// checked, icon tinted with the text colour. Components use it instead of the Qt Quick Controls
// style's own, so every button of the bundle looks alike.
T.ToolButton {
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
    icon.width: Lumo.Units.iconSizes.smallMedium
    icon.height: Lumo.Units.iconSizes.smallMedium

    Accessible.name: text
    Accessible.role: Accessible.Button

    contentItem: Private.ButtonContent {
        control: control
    }

    background: Rectangle {
        implicitWidth: Private.Style.controlHeight
        implicitHeight: Private.Style.controlHeight
        radius: Private.Style.controlRadius
        color: control.down || control.checked || control.hovered || control.highlighted
               ? Private.Style.stateBackground(Lumo.Theme, control.down, control.checked || control.highlighted, control.hovered)
               : "transparent"
        border.width: control.visualFocus || control.checked ? 1 : 0
        border.color: control.visualFocus ? Lumo.Theme.focusColor : Lumo.Theme.highlightColor
    }
}

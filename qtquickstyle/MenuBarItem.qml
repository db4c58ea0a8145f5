// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import org.zeq.lumorana 2.20 as Lumo
import "impl" as Impl

// A menu's title in a menu bar: flat until hovered or open.
T.MenuBarItem {
    id: control

    Lumo.Theme.colorSet: Lumo.Theme.Window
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

    contentItem: Impl.ButtonContent {
        control: control
    }

    background: Rectangle {
        implicitHeight: Impl.Style.controlHeight
        radius: Impl.Style.controlRadius
        color: control.down || control.highlighted || control.hovered
               ? Impl.Style.stateBackground(Lumo.Theme, control.down, control.highlighted, control.hovered)
               : "transparent"
        border.width: control.visualFocus ? 1 : 0
        border.color: Lumo.Theme.focusColor
    }
}

// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import org.zeq.lumorana 2.20 as Lumo
import "impl" as Impl

// A tab: text on the bar's colour, the current tab underlined with the accent.
T.TabButton {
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

    contentItem: Impl.ButtonContent {
        control: control
    }

    background: Rectangle {
        implicitHeight: Impl.Style.controlHeight
        color: control.down || control.hovered
               ? Impl.Style.stateBackground(Lumo.Theme, control.down, false, control.hovered)
               : "transparent"
        border.width: control.visualFocus ? 2 : 0
        border.color: Lumo.Theme.focusColor
        Rectangle {
            width: parent.width
            height: Math.max(2, Lumo.Units.smallSpacing / 2)
            anchors.bottom: parent.bottom
            visible: control.checked
            color: Lumo.Theme.highlightColor
        }
    }
}

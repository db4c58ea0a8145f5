// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import org.zeq.lumorana 2.20 as Lumo
import "impl" as Impl

// A list row: View colours, tinted while hovered, pressed or highlighted.
T.ItemDelegate {
    id: control

    Lumo.Theme.colorSet: Lumo.Theme.View
    Lumo.Theme.inherit: false

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding,
                             Impl.Style.controlHeight)
    padding: Lumo.Units.smallSpacing
    leftPadding: Lumo.Units.largeSpacing
    rightPadding: Lumo.Units.largeSpacing
    spacing: Lumo.Units.smallSpacing * 2
    hoverEnabled: true
    icon.width: Lumo.Units.iconSizes.small
    icon.height: Lumo.Units.iconSizes.small

    contentItem: Impl.RowContent {
        control: control
    }

    background: Impl.RowBackground {
        control: control
    }
}

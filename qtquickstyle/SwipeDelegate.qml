// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import org.zeq.lumorana 2.20 as Lumo
import "impl" as Impl

// A list row that slides aside to uncover what is behind it; the row itself as ItemDelegate.
T.SwipeDelegate {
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

    swipe.transition: Transition { SmoothedAnimation { velocity: 3; easing.type: Easing.InOutCubic } }

    contentItem: Impl.RowContent {
        control: control
    }

    background: Impl.RowBackground {
        control: control
        // Opaque while it slides, so what the swipe uncovers shows only beside it.
        color: control.down || control.highlighted || control.hovered || control.visualFocus
               ? Impl.Style.stateBackground(Lumo.Theme, control.down, control.highlighted, control.hovered)
               : Lumo.Theme.backgroundColor
    }
}

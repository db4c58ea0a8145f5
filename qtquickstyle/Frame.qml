// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import org.zeq.lumorana 2.20 as Lumo
import "impl" as Impl

// A frame: a pane with a rounded edge around its content.
T.Frame {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding)
    padding: Lumo.Units.largeSpacing

    background: Rectangle {
        color: "transparent"
        radius: Impl.Style.controlRadius
        border.width: 1
        border.color: Impl.Style.borderColor(Lumo.Theme)
    }
}

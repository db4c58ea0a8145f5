// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import org.zeq.lumorana 2.20 as Lumo
import "impl" as Impl

// A tool tip: short text on the Tooltip colours, above the control it explains.
T.ToolTip {
    id: control

    Lumo.Theme.colorSet: Lumo.Theme.Tooltip
    Lumo.Theme.inherit: false

    x: parent ? (parent.width - implicitWidth) / 2 : 0
    y: -implicitHeight - Lumo.Units.smallSpacing

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            contentItem.implicitWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentItem.implicitHeight + topPadding + bottomPadding)

    margins: Lumo.Units.smallSpacing
    padding: Lumo.Units.smallSpacing
    leftPadding: Lumo.Units.smallSpacing * 2
    rightPadding: Lumo.Units.smallSpacing * 2
    delay: Lumo.Units.toolTipDelay

    closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutsideParent | T.Popup.CloseOnReleaseOutsideParent

    contentItem: Text {
        text: control.text
        font: control.font
        wrapMode: Text.Wrap
        color: Lumo.Theme.textColor
    }

    background: Rectangle {
        radius: Impl.Style.controlRadius
        color: Lumo.Theme.backgroundColor
        border.width: 1
        border.color: Impl.Style.borderColor(Lumo.Theme)
    }
}

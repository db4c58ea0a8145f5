// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import org.zeq.lumorana 2.20 as Lumo
import "impl" as Impl

// A tool bar: the Window background with a separator on the side that faces the content.
T.ToolBar {
    id: control

    Lumo.Theme.colorSet: Lumo.Theme.Window
    Lumo.Theme.inherit: false

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding)
    padding: Lumo.Units.smallSpacing

    background: Rectangle {
        implicitHeight: Impl.Style.controlHeight + Lumo.Units.smallSpacing * 2
        color: Lumo.Theme.backgroundColor
        Rectangle {
            width: parent.width
            height: 1
            y: control.position === T.ToolBar.Footer ? 0 : parent.height - height
            color: Impl.Style.separatorColor(Lumo.Theme, false)
        }
    }
}

// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import org.zeq.lumorana 2.20 as Lumo
import "impl" as Impl

// A separator between tool bar buttons.
T.ToolSeparator {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)
    padding: vertical ? Lumo.Units.smallSpacing : Lumo.Units.smallSpacing * 2
    verticalPadding: vertical ? Lumo.Units.smallSpacing * 2 : Lumo.Units.smallSpacing

    contentItem: Rectangle {
        implicitWidth: control.vertical ? 1 : Lumo.Units.gridUnit
        implicitHeight: control.vertical ? Lumo.Units.gridUnit : 1
        color: Impl.Style.separatorColor(Lumo.Theme, true)
    }
}

// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import org.zeq.lumorana 2.20 as Lumo
import "impl" as Impl

// A line between groups of menu items.
T.MenuSeparator {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)
    padding: Lumo.Units.smallSpacing
    leftPadding: Lumo.Units.largeSpacing
    rightPadding: Lumo.Units.largeSpacing

    contentItem: Rectangle {
        implicitWidth: Lumo.Units.gridUnit * 8
        implicitHeight: 1
        color: Impl.Style.separatorColor(Lumo.Theme, false)
    }
}

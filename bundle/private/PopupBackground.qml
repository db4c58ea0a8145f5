// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import org.zeq.lumorana 2.20 as Lumo
import "." as Private

// The raised surface of a menu, popup, dialog or combo box list, with the elevation of a menu.
Lumo.ShadowedRectangle {
    implicitWidth: Lumo.Units.gridUnit * 8
    radius: Private.Style.controlRadius
    color: Lumo.Theme.backgroundColor
    border.width: 1
    border.color: Private.Style.borderColor(Lumo.Theme)
    shadow.size: Private.Style.shadowSize(Private.Style.menuElevation)
    shadow.yOffset: Private.Style.shadowYOffset(Private.Style.menuElevation)
    shadow.color: Private.Style.shadowColor(Private.Style.menuElevation)
}

// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import org.zeq.lumorana 2.20 as Lumo
import "." as Impl

// The background of a list row (item, check, radio, switch and swipe delegates, combo box
// entries): clear at rest, tinted while hovered, pressed or highlighted, framed with keyboard focus.
Rectangle {
    property T.AbstractButton control

    implicitWidth: Lumo.Units.gridUnit * 8
    implicitHeight: Impl.Style.controlHeight
    color: control.down || control.highlighted || control.hovered
           ? Impl.Style.stateBackground(Lumo.Theme, control.down, control.highlighted, control.hovered)
           : "transparent"
    border.width: control.visualFocus ? 1 : 0
    border.color: Lumo.Theme.focusColor
}

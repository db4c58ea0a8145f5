// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import org.zeq.lumorana 2.20 as Lumo
import "." as Private

// The framed box behind a field (text field, text area, spin box, editable combo box): the
// View background, an edge 3:1 against it, the focus colour while the field has focus.
Rectangle {
    property Item control

    implicitWidth: Lumo.Units.gridUnit * 10
    implicitHeight: Private.Style.controlHeight
    radius: Private.Style.controlRadius
    color: Lumo.Theme.backgroundColor
    opacity: control.enabled ? 1 : 0.6
    border.width: control.activeFocus ? 2 : 1
    border.color: control.activeFocus ? Lumo.Theme.focusColor
                : control.hovered ? Lumo.Theme.hoverColor
                : Private.Style.strongBorderColor(Lumo.Theme)
}

// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import org.zeq.lumorana 2.20 as Lumo
import "." as Private

// One icon button of an action text field, in the row of its side.
Private.ToolButton {
    property Item row

    visible: action !== null && action.visible !== false
    display: T.AbstractButton.IconOnly
    focusPolicy: Qt.TabFocus
    padding: Lumo.Units.smallSpacing
    icon.width: Lumo.Units.iconSizes.small
    icon.height: Lumo.Units.iconSizes.small
    icon.color: action && action.iconColor !== undefined && action.iconColor.a > 0 ? action.iconColor : Lumo.Theme.disabledTextColor
    implicitWidth: row ? row.buttonSize : 0
    implicitHeight: implicitWidth
    Accessible.name: action ? action.text : ""
    Accessible.description: action && action.tooltip !== undefined ? action.tooltip : ""
}

// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import org.zeq.lumorana 2.20 as Lumo
import "." as Impl

// The round handle of a slider, range slider or dial: touch-sized in tablet mode.
Rectangle {
    property T.Control control
    property bool pressed: false

    implicitWidth: Math.round(Lumo.Settings.tabletMode ? Lumo.Units.gridUnit * 1.5 : Lumo.Units.gridUnit)
    implicitHeight: implicitWidth
    radius: width / 2
    color: pressed ? Impl.Style.pressedBackground(Lumo.Theme) : control.hovered ? Impl.Style.hoverBackground(Lumo.Theme) : Lumo.Theme.backgroundColor
    border.width: control.visualFocus ? 2 : 1
    border.color: control.visualFocus || pressed ? Lumo.Theme.focusColor : Impl.Style.strongBorderColor(Lumo.Theme)
    opacity: control.enabled ? 1 : 0.6
}

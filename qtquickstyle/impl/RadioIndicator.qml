// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import org.zeq.lumorana 2.20 as Lumo
import "." as Impl

// The ring of a radio button or radio row: the accent ring and dot when checked.
Rectangle {
    id: root

    property T.AbstractButton control

    implicitWidth: Math.round(Lumo.Units.gridUnit * 0.9)
    implicitHeight: implicitWidth
    radius: width / 2
    opacity: control.enabled ? 1 : 0.5
    color: control.down ? Impl.Style.pressedBackground(Lumo.Theme) : Lumo.Theme.backgroundColor
    border.width: control.visualFocus ? 2 : 1
    border.color: control.visualFocus ? Lumo.Theme.focusColor
                : control.checked ? Lumo.Theme.highlightColor
                : Impl.Style.strongBorderColor(Lumo.Theme)

    Rectangle {
        anchors.centerIn: parent
        width: parent.width / 2
        height: width
        radius: width / 2
        visible: root.control.checked
        color: Lumo.Theme.highlightColor
    }
}

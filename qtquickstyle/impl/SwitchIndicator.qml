// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import org.zeq.lumorana 2.20 as Lumo
import "." as Impl

// The track and knob of a switch or switch row: the track fills with the accent when on, and the
// knob follows a drag through the template's visual position.
Rectangle {
    id: root

    property T.AbstractButton control

    implicitWidth: Math.round(Lumo.Units.gridUnit * 1.8)
    implicitHeight: Math.round(Lumo.Units.gridUnit * 0.9)
    radius: height / 2
    opacity: control.enabled ? 1 : 0.5
    color: control.checked ? Lumo.Theme.highlightColor : Impl.Style.separatorColor(Lumo.Theme, true)
    border.width: control.visualFocus ? 2 : 0
    border.color: Lumo.Theme.focusColor

    Rectangle {
        readonly property real margin: 2
        width: root.height - margin * 2
        height: width
        radius: width / 2
        y: margin
        x: margin + Math.max(0, Math.min(1, root.control.visualPosition)) * (root.width - width - margin * 2)
        color: root.control.down ? Impl.Style.pressedBackground(Lumo.Theme) : Lumo.Theme.backgroundColor
        border.width: 1
        border.color: Impl.Style.strongBorderColor(Lumo.Theme)
        Behavior on x {
            enabled: !root.control.down && Lumo.Units.shortDuration > 0
            NumberAnimation { duration: Lumo.Units.shortDuration }
        }
    }
}

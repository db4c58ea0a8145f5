// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import org.zeq.lumorana 2.20 as Lumo
import "." as Impl

// The groove of a slider or range slider, filled with the accent between two positions (0 to 1,
// from the start: the left, the right when mirrored, the bottom when vertical).
Rectangle {
    id: root

    property T.Control control
    property real from: 0
    property real to: 1

    readonly property bool horizontal: control.orientation === Qt.Horizontal
    readonly property real thickness: Math.max(2, Lumo.Units.smallSpacing)

    x: control.leftPadding + (horizontal ? 0 : (control.availableWidth - width) / 2)
    y: control.topPadding + (horizontal ? (control.availableHeight - height) / 2 : 0)
    implicitWidth: horizontal ? Lumo.Units.gridUnit * 10 : thickness
    implicitHeight: horizontal ? thickness : Lumo.Units.gridUnit * 10
    width: horizontal ? control.availableWidth : implicitWidth
    height: horizontal ? implicitHeight : control.availableHeight
    radius: thickness / 2
    color: Impl.Style.separatorColor(Lumo.Theme, true)
    opacity: control.enabled ? 1 : 0.6

    Rectangle {
        readonly property real start: root.horizontal && root.control.mirrored ? 1 - root.to : root.from
        readonly property real length: root.to - root.from
        x: root.horizontal ? start * root.width : 0
        y: root.horizontal ? 0 : (1 - root.to) * root.height
        width: root.horizontal ? length * root.width : root.width
        height: root.horizontal ? root.height : length * root.height
        radius: root.radius
        color: Lumo.Theme.highlightColor
    }
}

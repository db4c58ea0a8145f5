// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import org.zeq.lumorana 2.20 as Lumo

// Icon and text of a list row, from its leading edge; the icon is made only when there is one.
// Placed by hand rather than by a Row, whose implicit size waits for the next polish.
Item {
    id: root

    property T.AbstractButton control

    readonly property real __textStart: icon.active ? icon.width + control.spacing : 0

    implicitWidth: __textStart + label.implicitWidth
    implicitHeight: Math.max(icon.active ? icon.height : 0, label.implicitHeight)

    Loader {
        id: icon
        x: root.control.mirrored ? root.width - width : 0
        y: (root.height - height) / 2
        active: root.control.icon.name.length > 0 || root.control.icon.source.toString().length > 0
        visible: active
        sourceComponent: Lumo.Icon {
            source: root.control.icon.name.length > 0 ? root.control.icon.name : root.control.icon.source
            implicitWidth: root.control.icon.width
            implicitHeight: root.control.icon.height
            isMask: true
            color: root.control.icon.color.a > 0 ? root.control.icon.color
                 : root.control.enabled ? Lumo.Theme.textColor : Lumo.Theme.disabledTextColor
        }
    }
    Text {
        id: label
        x: root.control.mirrored ? root.width - width - root.__textStart : root.__textStart
        y: (root.height - height) / 2
        width: Math.min(implicitWidth, root.width - root.__textStart)
        text: root.control.text
        font: root.control.font
        elide: Text.ElideRight
        color: root.control.enabled ? Lumo.Theme.textColor : Lumo.Theme.disabledTextColor
    }
}

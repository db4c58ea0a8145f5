// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import org.zeq.lumorana 2.20 as Lumo
import "." as Private

// The box of a checkable row or check box: framed when clear, filled with the accent and ticked
// when checked, filled and barred when partly checked.
Rectangle {
    id: root

    property bool checked: false
    property bool down: false
    // Some but not all of what the box stands for is checked (Qt.PartiallyChecked).
    property bool partial: false
    property bool focused: false

    implicitWidth: Lumo.Units.iconSizes.small
    implicitHeight: implicitWidth
    radius: Lumo.Units.smallSpacing / 2
    color: checked || partial ? Lumo.Theme.highlightColor : down ? Private.Style.pressedBackground(Lumo.Theme) : Lumo.Theme.backgroundColor
    border.width: focused ? 2 : checked || partial ? 0 : 1
    border.color: focused ? Lumo.Theme.focusColor : Private.Style.strongBorderColor(Lumo.Theme)

    Rectangle {
        visible: root.partial && !root.checked
        anchors.centerIn: parent
        width: root.width / 2
        height: Math.max(2, root.width / 8)
        color: Lumo.Theme.highlightedTextColor
    }

    // A tick from two strokes: an L turned by 45 degrees.
    Item {
        visible: root.checked
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -root.height * 0.06
        width: root.width * 0.3
        height: root.height * 0.55
        rotation: 45
        Rectangle {
            anchors.right: parent ? parent.right : undefined
            width: Math.max(2, root.width / 8)
            height: parent.height
            color: Lumo.Theme.highlightedTextColor
        }
        Rectangle {
            anchors.bottom: parent ? parent.bottom : undefined
            width: parent.width
            height: Math.max(2, root.width / 8)
            color: Lumo.Theme.highlightedTextColor
        }
    }
}

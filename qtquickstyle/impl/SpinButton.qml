// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import org.zeq.lumorana 2.20 as Lumo
import "." as Impl

// A minus or plus button at one end of a spin box, in the Button colour set.
Rectangle {
    id: root

    property T.SpinBox control
    // The spin box's up or down part.
    property var button
    property bool plus: true

    Lumo.Theme.colorSet: Lumo.Theme.Button
    Lumo.Theme.inherit: false

    implicitWidth: Impl.Style.controlHeight
    implicitHeight: Impl.Style.controlHeight
    height: control.height
    radius: Impl.Style.controlRadius
    color: Impl.Style.stateBackground(Lumo.Theme, button.pressed, false, button.hovered)
    border.width: 1
    border.color: Impl.Style.strongBorderColor(Lumo.Theme)
    opacity: control.enabled && (plus ? control.value < Math.max(control.from, control.to) : control.value > Math.min(control.from, control.to)) ? 1 : 0.5

    Rectangle {
        anchors.centerIn: parent
        width: Lumo.Units.iconSizes.small * 0.6
        height: Math.max(2, Lumo.Units.smallSpacing / 2)
        color: Lumo.Theme.textColor
    }
    Rectangle {
        visible: root.plus
        anchors.centerIn: parent
        width: Math.max(2, Lumo.Units.smallSpacing / 2)
        height: Lumo.Units.iconSizes.small * 0.6
        color: Lumo.Theme.textColor
    }
}

// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import org.zeq.lumorana 2.20 as Lumo
import "." as Private

// A thin rounded bar filled with the highlight colour up to the current value.
T.ProgressBar {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)

    Accessible.role: Accessible.ProgressBar

    contentItem: Item {
        implicitWidth: Lumo.Units.gridUnit * 10
        implicitHeight: Lumo.Units.smallSpacing * 1.5
        Rectangle {
            // How far an indeterminate bar's third has travelled, 0 to 1.
            property real travel: 0
            height: parent.height
            // From the bar's start: visualPosition counts from the left, which mirrored is the end.
            width: control.indeterminate ? parent.width / 3 : control.position * parent.width
            x: control.indeterminate ? travel * (parent.width - width)
             : control.mirrored ? parent.width - width : 0
            radius: height / 2
            color: Lumo.Theme.highlightColor
            SequentialAnimation on travel {
                running: control.indeterminate && control.visible && Lumo.Units.veryLongDuration > 0
                loops: Animation.Infinite
                NumberAnimation { from: 0; to: 1; duration: Lumo.Units.veryLongDuration * 2; easing.type: Easing.InOutQuad }
                NumberAnimation { from: 1; to: 0; duration: Lumo.Units.veryLongDuration * 2; easing.type: Easing.InOutQuad }
            }
        }
    }

    background: Rectangle {
        implicitWidth: Lumo.Units.gridUnit * 10
        implicitHeight: Lumo.Units.smallSpacing * 1.5
        radius: height / 2
        color: Private.Style.separatorColor(Lumo.Theme, false)
    }
}

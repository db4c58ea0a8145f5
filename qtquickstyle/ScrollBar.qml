// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import org.zeq.lumorana 2.20 as Lumo
import "impl" as Impl

// A scroll bar: a thin handle in a strong separator colour, wider while hovered or pressed;
// shown while the view moves, or always as the policy says.
T.ScrollBar {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)
    padding: 2
    visible: policy !== T.ScrollBar.AlwaysOff
    minimumSize: orientation === Qt.Horizontal ? height / width : width / height
    hoverEnabled: true

    contentItem: Rectangle {
        implicitWidth: control.interactive ? Lumo.Units.smallSpacing * 2 : 2
        implicitHeight: control.interactive ? Lumo.Units.smallSpacing * 2 : 2
        radius: Math.min(width, height) / 2
        color: control.pressed ? Lumo.Theme.highlightColor : Impl.Style.mix(Lumo.Theme.backgroundColor, Lumo.Theme.textColor, control.hovered ? 0.6 : 0.45)
        opacity: 0.0

        states: State {
            name: "active"
            when: control.policy === T.ScrollBar.AlwaysOn || (control.active && control.size < 1.0)
            PropertyChanges { target: control.contentItem; opacity: 1 }
        }
        transitions: Transition {
            from: "active"
            SequentialAnimation {
                PauseAnimation { duration: Lumo.Units.humanMoment / 2 }
                NumberAnimation { target: control.contentItem; property: "opacity"; duration: Lumo.Units.longDuration; to: 0 }
            }
        }
    }
}

// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import org.zeq.lumorana 2.20 as Lumo
import "impl" as Impl

// A split view: handles in a separator colour, the accent while dragged, wider in tablet mode.
T.SplitView {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)

    handle: Rectangle {
        implicitWidth: control.orientation === Qt.Horizontal ? (Lumo.Settings.tabletMode ? Lumo.Units.smallSpacing * 2 : 2) : control.width
        implicitHeight: control.orientation === Qt.Horizontal ? control.height : (Lumo.Settings.tabletMode ? Lumo.Units.smallSpacing * 2 : 2)
        color: T.SplitHandle.pressed ? Lumo.Theme.highlightColor
             : T.SplitHandle.hovered ? Impl.Style.separatorColor(Lumo.Theme, true)
             : Impl.Style.separatorColor(Lumo.Theme, false)
    }
}

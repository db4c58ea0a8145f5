// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import org.zeq.lumorana 2.20 as Lumo
import "impl" as Impl

// A tab bar: its tabs side by side in a row that scrolls when they do not fit.
T.TabBar {
    id: control

    Lumo.Theme.colorSet: Lumo.Theme.Window
    Lumo.Theme.inherit: false

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding)
    spacing: 0

    contentItem: ListView {
        model: control.contentModel
        currentIndex: control.currentIndex
        spacing: control.spacing
        orientation: ListView.Horizontal
        boundsBehavior: Flickable.StopAtBounds
        flickableDirection: Flickable.AutoFlickIfNeeded
        snapMode: ListView.SnapToItem
        highlightMoveDuration: 0
        highlightRangeMode: ListView.ApplyRange
        preferredHighlightBegin: Lumo.Units.gridUnit * 2
        preferredHighlightEnd: width - Lumo.Units.gridUnit * 2
    }

    background: Rectangle {
        color: Lumo.Theme.backgroundColor
        Rectangle {
            width: parent.width
            height: 1
            y: control.position === T.TabBar.Footer ? 0 : parent.height - height
            color: Impl.Style.separatorColor(Lumo.Theme, false)
        }
    }
}

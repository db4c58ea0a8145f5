// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import org.zeq.lumorana 2.20 as Lumo
import "." as Private

// The tab of one page of a swipe navigator: a navigation tab button that also draws the page's
// progress, as a thin track on the edge away from the checked mark.
Lumo.NavigationTabButton {
    id: control

    // From 0 to 1; negative draws nothing.
    property real progress: -1

    Rectangle {
        id: track
        visible: control.progress >= 0
        parent: control.background
        readonly property bool atTop: control.T.TabBar.position !== T.TabBar.Footer
        x: Lumo.Units.largeSpacing
        y: atTop ? Lumo.Units.smallSpacing / 2 : parent.height - height - Lumo.Units.smallSpacing / 2
        width: parent.width - 2 * Lumo.Units.largeSpacing
        height: Math.max(2, Math.round(Lumo.Units.smallSpacing / 2))
        radius: height / 2
        color: Private.Style.separatorColor(Lumo.Theme, false)

        Rectangle {
            // Progress grows the way text runs.
            x: control.mirrored ? parent.width - width : 0
            height: parent.height
            width: parent.width * Math.max(0, Math.min(1, control.progress))
            radius: parent.radius
            color: Lumo.Theme.positiveTextColor
        }
    }
}

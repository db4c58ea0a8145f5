// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import org.zeq.lumorana 2.20 as Lumo
import "impl" as Impl

// A page indicator: a dot a page, the current one in the accent.
T.PageIndicator {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)
    padding: Lumo.Units.smallSpacing
    spacing: Lumo.Units.smallSpacing

    delegate: Rectangle {
        implicitWidth: Lumo.Units.smallSpacing * 2
        implicitHeight: implicitWidth
        radius: width / 2
        color: index === control.currentIndex ? Lumo.Theme.highlightColor : Impl.Style.separatorColor(Lumo.Theme, true)
        opacity: enabled ? (pressed ? 0.7 : 1) : 0.5
        required property int index
    }

    contentItem: Row {
        spacing: control.spacing
        Repeater {
            model: control.count
            delegate: control.delegate
        }
    }
}

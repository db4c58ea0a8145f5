// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import org.zeq.lumorana 2.20 as Lumo
import "impl" as Impl

// A menu bar: its menus' titles in a row on the Window background.
T.MenuBar {
    id: control

    Lumo.Theme.colorSet: Lumo.Theme.Window
    Lumo.Theme.inherit: false

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding)

    delegate: MenuBarItem {}

    contentItem: Row {
        spacing: control.spacing
        Repeater {
            model: control.contentModel
        }
    }

    background: Rectangle {
        implicitHeight: Impl.Style.controlHeight
        color: Lumo.Theme.backgroundColor
        Rectangle {
            width: parent.width
            height: 1
            anchors.bottom: parent.bottom
            color: Impl.Style.separatorColor(Lumo.Theme, false)
        }
    }
}

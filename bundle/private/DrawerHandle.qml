// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import org.zeq.lumorana 2.20 as Lumo
import "." as Private

// The round button a closed drawer leaves on its edge of the window on touch screens: a tap
// opens the drawer, and it follows the drawer out while the drawer is dragged.
Private.ToolButton {
    id: handle

    property T.Drawer drawer

    objectName: "drawerHandle"

    readonly property bool __leading: drawer && drawer.edge === Qt.LeftEdge
    readonly property real __offset: drawer ? drawer.position * drawer.width : 0

    // Beside the window's overlay, not in it: the overlay takes every press while it holds
    // items of its own.
    parent: drawer && drawer.parent ? drawer.parent.parent : null
    visible: drawer !== null && drawer.handleVisible && drawer.__horizontal && parent !== null
             && drawer.position < 1
    z: 999
    opacity: drawer ? 1 - drawer.position : 0
    width: Private.Style.touchSize(Lumo.Units.gridUnit * 2.5)
    height: width
    x: parent ? (__leading ? __offset + Lumo.Units.smallSpacing
                           : parent.width - width - __offset - Lumo.Units.smallSpacing) : 0
    y: parent ? parent.height - height - Lumo.Units.largeSpacing * 2 : 0
    readonly property string __icon: drawer ? (drawer.position > 0.5 ? drawer.handleOpenIcon : drawer.handleClosedIcon) : ""
    readonly property bool __iconIsUrl: __icon.indexOf(":") >= 0 || __icon.indexOf("/") >= 0
    icon.name: __iconIsUrl ? "" : __icon
    icon.source: __iconIsUrl ? __icon : ""
    icon.width: Lumo.Units.iconSizes.smallMedium
    icon.height: Lumo.Units.iconSizes.smallMedium
    display: T.AbstractButton.IconOnly
    text: drawer && drawer.title.length > 0 ? drawer.title : qsTr("Open drawer")
    Accessible.name: text

    Lumo.Theme.colorSet: Lumo.Theme.Button
    Lumo.Theme.inherit: false

    background: Rectangle {
        radius: width / 2
        color: Private.Style.stateBackground(Lumo.Theme, handle.down, false, handle.hovered)
        border.width: 1
        border.color: Private.Style.borderColor(Lumo.Theme)
    }

    onClicked: drawer.open()
}

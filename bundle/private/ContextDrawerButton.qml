// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import org.zeq.lumorana 2.20 as Lumo
import "." as Private

// The header button that opens the application's context drawer, where a page's contextual
// actions live; shown while that drawer is enabled.
Private.HeaderButton {
    id: control

    readonly property var drawer: {
        const application = Private.Style.applicationOf(control)
        return application && application.contextDrawer ? application.contextDrawer : null
    }

    objectName: "contextDrawerButton"
    visible: drawer !== null && drawer.enabled
    icon.name: "overflow-menu"
    opensDrawer: drawer
    onClicked: drawer.open()
}

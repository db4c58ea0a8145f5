// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import org.zeq.lumorana 2.20 as Lumo

//! [0]
Lumo.ApplicationWindow {
    width: 900
    // The page row shows an ApplicationHeader by itself; this picks the breadcrumb form.
    pageStack.globalToolBar.style: Lumo.ApplicationHeaderStyle.Breadcrumb
    initialPage: Component { Lumo.Page { title: "Folders" } }
    Component {
        id: photos
        Lumo.Page { title: "Photos" }
    }
    Component.onCompleted: pageStack.push(photos)
}
//! [0]

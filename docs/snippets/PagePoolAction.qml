// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import org.zeq.lumorana 2.20 as Lumo

Lumo.ApplicationWindow {
    id: window
    width: 360
    height: 480
    visible: true

    initialPage: Lumo.Page {
        id: start
        title: qsTr("Start")
    }

    //! [0]
    Lumo.PagePool {
        id: pool
    }

    footer: Lumo.NavigationTabBar {
        actions: [
            // Each page is loaded once and shown again when chosen again.
            Lumo.PagePoolAction {
                text: qsTr("News")
                icon.name: "document-new"
                pagePool: pool
                pageStack: window.pageStack
                basePage: start
                page: "pages/PagePoolActionNews.qml"
            },
            Lumo.PagePoolAction {
                text: qsTr("Favourites")
                icon.name: "favorite"
                pagePool: pool
                pageStack: window.pageStack
                basePage: start
                page: "pages/PagePoolActionFavourites.qml"
            }
        ]
    }
    //! [0]
}

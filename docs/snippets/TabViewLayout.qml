// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import org.zeq.lumorana 2.20 as Lumo

Item {
    width: 360
    height: 480

    //! [0]
    Lumo.TabViewLayout {
        anchors.fill: parent
        position: QQC2.TabBar.Footer
        initialIndex: 1

        bar: Lumo.NavigationTabBar {
            currentIndex: view.currentIndex
            onCurrentIndexChanged: view.currentIndex = currentIndex
            Lumo.NavigationTabButton { text: qsTr("Map"); icon.name: "view-visible" }
            Lumo.NavigationTabButton { text: qsTr("Saved"); icon.name: "favorite" }
        }
        contentItem: QQC2.SwipeView {
            id: view
            Lumo.Page { title: qsTr("Map") }
            Lumo.Page { title: qsTr("Saved places") }
        }
    }
    //! [0]
}

// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import org.zeq.lumorana 2.20 as Lumo

Item {
    width: 600
    height: 200

    Lumo.ColumnView {
        id: stack
        anchors.fill: parent
    }

    Lumo.PageRouter {
        id: router
        pageStack: stack
        initialRoute: "settings"

        Lumo.PageRoute {
            name: "settings"
            Rectangle { color: Lumo.Theme.backgroundColor }
        }
        Lumo.PageRoute {
            name: "section"
            //! [0]
            Rectangle {
                color: Lumo.PageRouter.isCurrent ? Lumo.Theme.backgroundColor : Lumo.Theme.alternateBackgroundColor
                Lumo.PageRouter.watchedRoute: ["settings", {route: "section", data: "sound"}]

                Column {
                    anchors.centerIn: parent
                    Lumo.Heading {
                        level: 2
                        text: parent.Lumo.PageRouter.data
                    }
                    Lumo.Label {
                        visible: parent.Lumo.PageRouter.watchedRouteActive
                        text: qsTr("Sound settings are open")
                    }
                    QQC2.Button {
                        text: qsTr("Close")
                        onClicked: Lumo.PageRouter.replaceFromHere("settings")
                    }
                }
            }
            //! [0]
        }
    }

    Component.onCompleted: router.navigateToRoute(["settings", {route: "section", data: "sound"}])
}

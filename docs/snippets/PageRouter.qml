// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import org.zeq.lumorana 2.20 as Lumo

Item {
    width: 600
    height: 300

    //! [0]
    Lumo.ColumnView {
        id: stack
        anchors.fill: parent
    }

    Lumo.PageRouter {
        id: router
        pageStack: stack
        initialRoute: "inbox"

        Lumo.PageRoute {
            name: "inbox"
            Rectangle {
                color: Lumo.Theme.backgroundColor
                Lumo.Label {
                    anchors.centerIn: parent
                    text: qsTr("Open message 7")
                    MouseArea {
                        anchors.fill: parent
                        onClicked: parent.Lumo.PageRouter.pushFromHere({route: "message", data: 7})
                    }
                }
            }
        }
        Lumo.PageRoute {
            name: "message"
            cache: true
            Rectangle {
                color: Lumo.Theme.alternateBackgroundColor
                Lumo.Label {
                    anchors.centerIn: parent
                    text: qsTr("Message %1").arg(Lumo.PageRouter.data)
                }
            }
        }
    }

    Component.onCompleted: router.navigateToRoute(["inbox", {route: "message", data: 3}])
    //! [0]
}

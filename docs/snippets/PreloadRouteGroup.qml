// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import org.zeq.lumorana 2.20 as Lumo

Item {
    width: 600
    height: 200

    Lumo.ColumnView {
        id: stack
        anchors.fill: parent
    }

    Lumo.PageRouter {
        pageStack: stack
        initialRoute: "list"

        Lumo.PageRoute {
            name: "list"
            //! [0]
            Rectangle {
                color: Lumo.Theme.backgroundColor
                // The details page is ready before anyone asks for it.
                Lumo.PageRouter.preload.route: {"route": "details", "data": 1}
                Lumo.PageRouter.preload.when: true

                Lumo.Label {
                    anchors.centerIn: parent
                    text: qsTr("Show details")
                    MouseArea {
                        anchors.fill: parent
                        onClicked: parent.Lumo.PageRouter.pushFromHere({route: "details", data: 1})
                    }
                }
            }
            //! [0]
        }
        Lumo.PageRoute {
            name: "details"
            cache: true
            Rectangle { color: Lumo.Theme.alternateBackgroundColor }
        }
    }
}

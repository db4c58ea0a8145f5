// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import org.zeq.lumorana 2.20 as Lumo

Item {
    width: 400
    height: 200

    Lumo.ColumnView {
        id: stack
        anchors.fill: parent
    }

    Lumo.PageRouter {
        pageStack: stack
        initialRoute: {"route": "photo", "data": "lake.png"}

        //! [0]
        Lumo.PageRoute {
            name: "photo"
            // Photo pages are expensive: each takes three of the cache's budget.
            cache: true
            cost: 3
            Rectangle {
                color: Lumo.Theme.backgroundColor
                Lumo.Label { anchors.centerIn: parent; text: Lumo.PageRouter.data }
            }
        }
        //! [0]
    }
}

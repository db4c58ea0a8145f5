// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import org.zeq.lumorana 2.20 as Lumo

Item {
    width: 800
    height: 400
    //! [0]
    Lumo.PageRow {
        id: row
        anchors.fill: parent
        defaultColumnWidth: Lumo.Units.gridUnit * 14
        initialPage: Component {
            Lumo.Page {
                title: "List"
                mainAction: Lumo.Action {
                    text: "Open"
                    onTriggered: row.push(detail, { title: "Detail" })
                }
            }
        }
        Component {
            id: detail
            Lumo.Page {}
        }
    }
    //! [0]
}

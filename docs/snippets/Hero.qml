// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import org.zeq.lumorana 2.20 as Lumo

Item {
    width: 800
    height: 500
    //! [0]
    Lumo.PageRow {
        id: row
        anchors.fill: parent
        initialPage: Component {
            Lumo.Page {
                title: qsTr("Album")
                Lumo.Hero {
                    width: Lumo.Units.gridUnit * 4
                    height: width
                    source: "qrc:/icons/talvor-internal/scalable/user.svg"
                    TapHandler { onTapped: row.push(detail) }
                }
            }
        }
        Component {
            id: detail
            Lumo.Page {
                title: qsTr("Photo")
                Lumo.Hero {
                    anchors.fill: parent
                    source: "qrc:/icons/talvor-internal/scalable/user.svg"
                }
            }
        }
    }
    //! [0]
}

// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import org.zeq.lumorana 2.9 as Lumo

// A flickable inside a ScrollView: the bars belong to the view, not to the flickable.
Item {
    id: root
    width: 200
    height: 200

    property alias flickable: flick
    property alias handler: handler
    property QtObject verticalBar: view.QQC2.ScrollBar.vertical
    property QtObject horizontalBar: view.QQC2.ScrollBar.horizontal

    QQC2.ScrollView {
        id: view
        anchors.fill: parent

        Flickable {
            id: flick
            contentWidth: 1000
            contentHeight: 2000

            Rectangle {
                width: 1000
                height: 2000
                color: "seagreen"
            }
        }
    }

    Lumo.WheelHandler {
        id: handler
        target: flick
        filterMouseEvents: true
    }
}

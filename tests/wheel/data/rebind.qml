// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import org.zeq.lumorana 2.9 as Lumo

// A flickable without bars of its own, beside a scroll view it is later moved into.
Item {
    id: root
    width: 200
    height: 200

    property alias flickable: flick
    property alias handler: handler
    property alias view: view
    property QtObject verticalBar: view.QQC2.ScrollBar.vertical

    QQC2.ScrollView {
        id: view
        anchors.fill: parent
        QQC2.ScrollBar.vertical.policy: QQC2.ScrollBar.AlwaysOn
    }

    Flickable {
        id: flick
        width: 150
        height: 200
        contentWidth: 150
        contentHeight: 2000
    }

    Lumo.WheelHandler {
        id: handler
        target: flick
    }
}

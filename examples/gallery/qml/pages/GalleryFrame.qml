// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import org.zeq.lumorana 2.20 as Lumo

// A framed area of a gallery page that holds a component shown as in a window of its own.
Rectangle {
    default property alias content: inner.data

    color: Lumo.Theme.backgroundColor
    border.width: 1
    border.color: Qt.rgba(Lumo.Theme.textColor.r, Lumo.Theme.textColor.g, Lumo.Theme.textColor.b, 0.2)
    radius: Lumo.Units.smallSpacing

    Item {
        id: inner
        anchors.fill: parent
        anchors.margins: 1
        clip: true
    }
}

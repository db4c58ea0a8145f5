// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import org.zeq.lumorana 2.7

// A sliding, draggable view of 300 wide columns in an 800 wide window.
Item {
    id: root
    width: 800
    height: 600

    property alias view: view

    function createPage(name) {
        return page.createObject(null, {objectName: name})
    }

    Component {
        id: page
        Rectangle { color: "white" }
    }

    ColumnView {
        id: view
        anchors.fill: parent
        columnWidth: 300
        scrollDuration: 400
        separatorVisible: true
        acceptsMouse: true
    }
}

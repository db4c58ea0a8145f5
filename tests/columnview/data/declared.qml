// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import org.zeq.lumorana 2.7

// Pages declared inside the view, and a page kept outside it for later pushes.
Item {
    width: 800
    height: 600

    property alias view: view
    property alias outside: outside

    function createPage(name, implicitW) {
        return pageComponent.createObject(null, {objectName: name})
    }

    Component {
        id: pageComponent
        Item {}
    }

    Item {
        id: outside
        objectName: "outside"
    }

    ColumnView {
        id: view
        anchors.fill: parent
        separatorVisible: false
        columnWidth: 200
        scrollDuration: 0

        Item { objectName: "first" }
        Item { objectName: "second" }
        QtObject { objectName: "plain" }
        Item { objectName: "third" }
    }
}

// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import org.zeq.lumorana 2.7

// An empty view of 800 x 600 with 200 wide columns; pages come from createPage().
Item {
    id: root
    width: 800
    height: 600

    property alias view: view
    // A second view that keeps the defaults, which follow the units.
    property alias follower: follower

    function createPage(name, implicitW) {
        return pageComponent.createObject(null, {objectName: name, implicitWidth: implicitW === undefined ? 0 : implicitW})
    }

    // A page made as a child of the view, which adds it while it is made.
    function createChildPage(name) {
        return pageComponent.createObject(view, {objectName: name})
    }

    // Assigns the view's contentChildren as application code does.
    function assignColumns(items) {
        view.contentChildren = items
    }

    Component {
        id: pageComponent
        Rectangle {
            implicitHeight: 50
            color: "white"
        }
    }

    ColumnView {
        id: view
        anchors.fill: parent
        separatorVisible: false
        columnWidth: 200
        scrollDuration: 0
    }

    ColumnView {
        id: follower
        width: 0
    }
}

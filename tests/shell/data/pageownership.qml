// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import org.zeq.lumorana 2.20 as Lumo

// A page row and every kind of page it can be given: from a file, from a component, an item of
// the application's own (kept on a shelf) and a page kept by a pool.
Item {
    id: root
    width: 800
    height: 400

    property alias row: row
    property alias pool: pool
    property alias shelf: shelf
    property alias ownItem: ownItem
    property alias component: pageComponent

    Lumo.PagePool {
        id: pool
    }
    Component {
        id: pageComponent
        Lumo.Page {
            title: "From a component"
        }
    }
    // A page that leaves the row as soon as it is made.
    Component {
        id: selfPopping
        Lumo.Page {
            title: "Pops itself"
            Component.onCompleted: row.pop()
        }
    }
    Component {
        id: selfRemoving
        Lumo.Page {
            id: removing
            title: "Removes itself"
            Component.onCompleted: row.removePage(removing)
        }
    }
    Item {
        id: shelf
        visible: false
        Lumo.Page {
            id: ownItem
            title: "The application's own"
        }
    }
    Lumo.PageRow {
        id: row
        anchors.fill: parent
        defaultColumnWidth: 300
    }

    // Pushes a page of the given kind and returns it.
    function pushPage(kind) {
        if (kind === "url") {
            return row.push(Qt.resolvedUrl("OwnedPage.qml"))
        }
        if (kind === "component") {
            return row.push(pageComponent)
        }
        if (kind === "pops itself") {
            return row.push(selfPopping)
        }
        if (kind === "removes itself") {
            return row.push(selfRemoving)
        }
        if (kind === "item") {
            return row.push(ownItem)
        }
        return row.push(pool.loadPage("OwnedPage.qml"))
    }
}

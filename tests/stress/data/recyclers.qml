// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import org.zeq.lumorana 2.4

// Recyclers made and destroyed in bulk; the row component can be replaced by a fresh one.
Item {
    id: root
    width: 300
    height: 300

    property int created: 0
    property int destroyed: 0
    property int reused: 0
    property Component row: makeRow()

    function makeRow() {
        return Qt.createQmlObject("import QtQuick 2.15; import org.zeq.lumorana 2.4; Component { Item {"
            + " implicitWidth: 100; implicitHeight: 30;"
            + " Component.onCompleted: root.created++; Component.onDestruction: root.destroyed++;"
            + " DelegateRecycler.onReused: root.reused++ } }", root)
    }
    function makeRecyclers(count) {
        var list = []
        for (var i = 0; i < count; ++i)
            list.push(recycler.createObject(root, {sourceComponent: root.row}))
        return list
    }

    Component {
        id: recycler
        DelegateRecycler {}
    }
}

// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import org.zeq.lumorana 2.4

// A list of recycled rows; the instances count themselves and their trips through the pool. With
// "reuse" the view keeps its delegates too.
ListView {
    id: view
    width: 200
    height: 300
    cacheBuffer: 0
    reuseItems: reuse

    property bool reuse: false
    // With "domain" the view carries a translation domain, which its rows' contexts then use as
    // their context object.
    property bool domain: false
    property var translationDomain: domain ? "recyclerlist" : undefined
    property int wrappers: 0
    // Evaluations of a binding that reads no row value: once per instance, however often it is
    // reused. Counted in an object whose changes no binding sees.
    property var fixedEvaluations: ({ count: 0 })
    property int created: 0
    property int pooledCount: 0
    property int reusedCount: 0
    // "listModel" (roles as model properties), "array" (strings as modelData) or "count" (the
    // model a number, each row's modelData its index)
    property string kind: "listModel"
    property var names: {
        var list = []
        for (var i = 0; i < 300; ++i)
            list.push("name " + i)
        return list
    }

    ListModel {
        id: listModel
        // Lets a role change its type, as loosely typed models do.
        dynamicRoles: true
        Component.onCompleted: {
            for (var i = 0; i < 300; ++i)
                append({ "title": "row " + i })
        }
    }

    function insertFirst(title) {
        listModel.insert(0, { "title": title })
    }

    function setTitle(row, title) {
        listModel.setProperty(row, "title", title)
    }

    model: kind === "array" ? names : kind === "count" ? 300 : listModel

    Component {
        id: rowComponent
        Rectangle {
            property int serial: 0
            property int reuses: 0
            property int shownIndex: index
            property string shownTitle: typeof title !== "undefined" ? String(title) : ""
            property string shownModelTitle: model && model.title !== undefined ? model.title : ""
            property var shownModelData: modelData
            property var recycler: delegateRecycler
            property string fixed: { view.fixedEvaluations.count++; return "fixed" }
            height: 30
            color: index % 2 ? "white" : "grey"
            Component.onCompleted: serial = ++view.created
            // Between pooled() and reused().
            property bool waiting: false
            DelegateRecycler.onPooled: { view.pooledCount++; waiting = true }
            DelegateRecycler.onReused: { view.reusedCount++; reuses++; waiting = false }
        }
    }

    delegate: DelegateRecycler {
        width: ListView.view.width
        sourceComponent: rowComponent
        Component.onCompleted: view.wrappers++
    }
}

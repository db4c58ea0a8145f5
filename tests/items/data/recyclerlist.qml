import QtQuick 2.15
import org.zeq.lumorana 2.4

// A list of recycled rows; the instances count themselves and their trips through the pool.
ListView {
    id: view
    width: 200
    height: 300
    cacheBuffer: 0

    property int created: 0
    property int pooledCount: 0
    property int reusedCount: 0
    // "listModel" (roles as model properties) or "array" (strings as modelData)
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

    model: kind === "array" ? names : listModel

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
            height: 30
            color: index % 2 ? "white" : "grey"
            Component.onCompleted: serial = ++view.created
            DelegateRecycler.onPooled: view.pooledCount++
            DelegateRecycler.onReused: { view.reusedCount++; reuses++ }
        }
    }

    delegate: DelegateRecycler {
        width: ListView.view.width
        sourceComponent: rowComponent
    }
}

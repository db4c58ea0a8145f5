// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtTest 1.15
import org.zeq.lumorana 2.20 as Lumo

// Every component that takes a list of actions, given ten thousand of them from script: the
// list is taken in one go, the view makes only the rows it shows, and a row far down the list
// still triggers its own action.
TestCase {
    id: testCase
    name: "ActionLists"
    when: windowShown

    readonly property int count: 10000
    property int triggeredIndex: -1

    Component {
        id: actionComponent
        Lumo.Action {
            property int index: -1
            text: "Action " + index
            onTriggered: testCase.triggeredIndex = index
        }
    }
    Component {
        id: windowComponent
        Lumo.ApplicationWindow {
            id: window
            width: 360
            height: 480
            globalDrawer: Lumo.GlobalDrawer { title: "Application" }
            contextDrawer: Lumo.ContextDrawer {}
            initialPage: Component { Lumo.Page { title: "Start" } }
            property Lumo.MenuDialog menu: Lumo.MenuDialog { title: "Choose" }
            property Lumo.Action parentAction: Lumo.Action { text: "Many" }
            property Lumo.InlineMessage message: Lumo.InlineMessage {
                parent: window.contentItem
                width: window.width
                text: "Choose"
            }
        }
    }

    function init() {
        triggeredIndex = -1
    }

    function makeActions(owner) {
        const actions = []
        for (let i = 0; i < count; ++i) {
            actions.push(actionComponent.createObject(owner, { index: i }))
        }
        return actions
    }
    function findView(item, test) {
        if (item instanceof ListView && test(item)) {
            return item
        }
        for (let i = 0; i < item.children.length; ++i) {
            const found = findView(item.children[i], test)
            if (found) {
                return found
            }
        }
        return null
    }
    function actionView(item) {
        return findView(item, function(view) {
            return view.objectName === "menuDialogList" || view.objectName === "inlineMessageActions"
                   || (view.parent && view.parent.levels !== undefined)
        })
    }

    function test_tenThousandActions_data() {
        return [
            { tag: "menu dialog", target: "menu" },
            { tag: "global drawer", target: "global" },
            { tag: "global drawer sub-level", target: "sublevel" },
            { tag: "context drawer", target: "context" },
            { tag: "inline message", target: "inline" }
        ]
    }
    function test_tenThousandActions(data) {
        const window = createTemporaryObject(windowComponent, null)
        verify(window)
        window.show()
        tryVerify(function() { return window.visible && window.contentItem.width > 0 })
        const actions = makeActions(window)
        let popup = null
        switch (data.target) {
        case "menu":
            popup = window.menu
            popup.actions = actions
            break
        case "global":
            popup = window.globalDrawer
            popup.actions = actions
            break
        case "sublevel":
            popup = window.globalDrawer
            popup.actions = [window.parentAction]
            window.parentAction.children = actions
            break
        case "context":
            popup = window.contextDrawer
            window.pageStack.currentItem.contextualActions = actions
            tryVerify(function() { return popup.enabled })
            break
        case "inline":
            window.message.actions = actions
            break
        }
        if (popup) {
            popup.open()
            tryVerify(function() { return popup.opened }, 10000)
        }
        const view = actionView(popup ? popup.contentItem : window.message)
        verify(view, "a view of the actions")
        if (data.target === "sublevel") {
            compare(view.count, 1)
            tryVerify(function() { return view.itemAtIndex(0) !== null })
            mouseClick(view.itemAtIndex(0))
            tryCompare(popup, "currentSubMenu", window.parentAction)
        }
        tryCompare(view, "count", count)
        // Only the rows in sight, and a few beyond, are made.
        tryVerify(function() { return view.itemAtIndex(0) !== null })
        verify(view.contentItem.children.length < 200, view.contentItem.children.length + " rows made")

        // Asked again until it holds: the view sizes the rows it has not made by those it has.
        const inSight = function() {
            view.positionViewAtIndex(count - 1, ListView.End)
            const row = view.itemAtIndex(count - 1)
            if (!row) {
                return false
            }
            const at = row.mapToItem(view, 0, 0)
            return at.y + row.height <= view.height + 1 && at.x + row.width <= view.width + 1
        }
        tryVerify(inSight, 5000, "the last row in sight")
        const last = view.itemAtIndex(count - 1)
        verify(view.contentItem.children.length < 200, view.contentItem.children.length + " rows made")
        mouseClick(last)
        compare(triggeredIndex, count - 1)
        if (popup) {
            tryVerify(function() { return !popup.visible }, 10000)
        }
    }
}

// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import QtTest 1.15
import org.zeq.lumorana 2.20 as Lumo

// Page-pool actions show one page object per URL, whatever the number of triggers, on a page
// row or a stack view, and are checked exactly while their page is the current one.
Item {
    id: scene
    width: 800
    height: 400

    Component {
        id: rowComponent
        Item {
            property alias stack: row
            property alias pool: pool
            property alias first: firstAction
            property alias second: secondAction
            property alias bar: bar
            anchors.fill: parent
            Lumo.PagePool { id: pool }
            Lumo.PageRow {
                id: row
                anchors { left: parent.left; right: parent.right; top: parent.top; bottom: bar.top }
                initialPage: Lumo.Page { title: "Base" }
            }
            Lumo.NavigationTabBar {
                id: bar
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                actions: [
                    Lumo.PagePoolAction { id: firstAction; text: "Pooled"; pagePool: pool; pageStack: row; page: Qt.resolvedUrl("data/PooledPage.qml") },
                    Lumo.PagePoolAction { id: secondAction; text: "Other"; pagePool: pool; pageStack: row; page: Qt.resolvedUrl("data/OtherPooledPage.qml") }
                ]
            }
        }
    }

    Component {
        id: stackComponent
        Item {
            property alias stack: stack
            property alias pool: pool
            property alias first: firstAction
            property alias second: secondAction
            anchors.fill: parent
            Lumo.PagePool { id: pool }
            QQC2.StackView {
                id: stack
                anchors.fill: parent
                initialItem: Lumo.Page { title: "Base" }
            }
            Lumo.PagePoolAction { id: firstAction; pagePool: pool; pageStack: stack; page: Qt.resolvedUrl("data/PooledPage.qml") }
            Lumo.PagePoolAction { id: secondAction; pagePool: pool; pageStack: stack; page: Qt.resolvedUrl("data/OtherPooledPage.qml") }
        }
    }

    TestCase {
        id: testCase
        name: "PagePoolAction"
        when: windowShown

        function pages(stack) {
            const result = []
            for (let i = 0; i < stack.depth; ++i) {
                result.push(stack.get(i).title)
            }
            return result
        }

        function test_triggers_data() {
            return [
                { tag: "page row", component: rowComponent },
                { tag: "stack view", component: stackComponent }
            ]
        }

        function test_triggers(data) {
            const fixture = createTemporaryObject(data.component, scene)
            verify(fixture)
            const stack = fixture.stack
            verify(!fixture.first.checked)

            fixture.first.trigger()
            const page = stack.currentItem
            compare(page.title, "Pooled")
            verify(fixture.first.checked)
            fixture.first.trigger()
            // The second trigger shows the same object and pushes nothing.
            compare(stack.currentItem, page)
            compare(pages(stack), ["Base", "Pooled"])
            compare(fixture.pool.items.length, 1)
            verify(fixture.first.checked)

            fixture.second.trigger()
            compare(pages(stack), ["Base", "Pooled", "Other"])
            verify(!fixture.first.checked)
            verify(fixture.second.checked)

            // Back to the first: made current again, from the same object.
            fixture.first.trigger()
            compare(stack.currentItem, page)
            verify(fixture.first.checked)
            verify(!fixture.second.checked)
            compare(fixture.pool.items.length, 2)

            // checked follows the stack when something else changes it.
            stack.pop(stack.get(0))
            tryVerify(function() { return !fixture.first.checked })
        }

        function test_basePage_data() {
            return [
                { tag: "page row", component: rowComponent },
                { tag: "stack view", component: stackComponent }
            ]
        }

        // With a base page, the action's page takes the place next to it.
        function test_basePage(data) {
            const fixture = createTemporaryObject(data.component, scene)
            const stack = fixture.stack
            fixture.first.trigger()
            compare(pages(stack), ["Base", "Pooled"])
            fixture.second.basePage = stack.get(0)
            fixture.second.trigger()
            compare(pages(stack), ["Base", "Other"])
            verify(fixture.second.checked)
            fixture.first.basePage = stack.get(0)
            fixture.first.trigger()
            compare(pages(stack), ["Base", "Pooled"])
            compare(fixture.pool.items.length, 2)
        }

        // In a navigation bar, clicks on the action's button push the page once and the bar
        // checks the button of the page shown.
        function test_inNavigationBar() {
            const fixture = createTemporaryObject(rowComponent, scene)
            waitForRendering(fixture)
            const bar = fixture.bar
            mouseClick(bar.itemAt(1))
            mouseClick(bar.itemAt(1))
            compare(pages(fixture.stack), ["Base", "Other"])
            verify(bar.itemAt(1).checked)
            mouseClick(bar.itemAt(0))
            compare(pages(fixture.stack), ["Base", "Other", "Pooled"])
            verify(bar.itemAt(0).checked && !bar.itemAt(1).checked)
            // Showing the other page from elsewhere moves the bar's choice.
            fixture.second.trigger()
            compare(bar.currentIndex, 1)
        }

        function test_incomplete() {
            const action = createTemporaryQmlObject("import org.zeq.lumorana 2.20 as Lumo; Lumo.PagePoolAction { page: \"data/PooledPage.qml\" }", scene)
            ignoreWarning(/PagePoolAction: needs a page, a pagePool and a pageStack/)
            action.trigger()
            verify(!action.checked)
        }
    }
}

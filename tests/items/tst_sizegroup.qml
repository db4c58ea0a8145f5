// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Layouts 1.15
import QtTest 1.15
import org.zeq.lumorana 2.14

TestCase {
    id: testCase
    name: "SizeGroup"
    width: 400
    height: 400
    when: windowShown

    Component {
        id: fixture
        ColumnLayout {
            property alias group: group
            property alias a: a
            property alias b: b
            property alias c: c
            Rectangle { id: a; implicitWidth: 40; implicitHeight: 10 }
            Rectangle { id: b; implicitWidth: 80; implicitHeight: 30 }
            Rectangle { id: c; implicitWidth: 60; implicitHeight: 20 }
            SizeGroup { id: group; items: [a, b, c] }
        }
    }

    function make(mode) {
        var layout = createTemporaryObject(fixture, testCase)
        layout.group.mode = mode
        layout.group.relayout()
        return layout
    }

    function preferred(layout) {
        return [[layout.a.Layout.preferredWidth, layout.b.Layout.preferredWidth, layout.c.Layout.preferredWidth],
                [layout.a.Layout.preferredHeight, layout.b.Layout.preferredHeight, layout.c.Layout.preferredHeight]]
    }

    function test_relayoutByMode_data() {
        // Widths and heights written, first after the group is set up, then after "a" grows to 100 x 50
        // (-1 is the layout's own "not set").
        return [
            { tag: "Width", mode: SizeGroup.Width,
              initial: [[80, 80, 80], [-1, -1, -1]], grown: [[100, 100, 100], [-1, -1, -1]] },
            { tag: "Height", mode: SizeGroup.Height,
              initial: [[-1, -1, -1], [30, 30, 30]], grown: [[-1, -1, -1], [50, 50, 50]] },
            { tag: "Both", mode: SizeGroup.Both,
              initial: [[80, 80, 80], [30, 30, 30]], grown: [[100, 100, 100], [50, 50, 50]] },
            { tag: "None", mode: SizeGroup.None,
              initial: [[-1, -1, -1], [-1, -1, -1]], grown: [[-1, -1, -1], [-1, -1, -1]] },
        ]
    }

    function test_relayoutByMode(data) {
        var layout = make(data.mode)
        compare(preferred(layout), data.initial)
        layout.a.implicitWidth = 100
        layout.a.implicitHeight = 50
        compare(preferred(layout), data.grown)
    }

    function test_onlyTheChangedDirectionRuns() {
        var layout = make(SizeGroup.Height)
        layout.a.Layout.preferredHeight = 5
        // A width change does not relayout a height group.
        layout.a.implicitWidth = 100
        compare(layout.a.Layout.preferredHeight, 5)
        layout.a.implicitHeight = 12
        compare(preferred(layout)[1], [30, 30, 30])
    }

    function test_layoutUsesTheWrittenSize() {
        var layout = make(SizeGroup.Width)
        waitForRendering(layout)
        compare(layout.a.width, 80)
        compare(layout.c.width, 80)
        layout.a.implicitWidth = 120
        tryCompare(layout.c, "width", 120)
    }

    function test_maximumIsTakenAgain() {
        var layout = make(SizeGroup.Width)
        layout.a.implicitWidth = 100
        compare(preferred(layout)[0], [100, 100, 100])
        layout.a.implicitWidth = 50
        compare(preferred(layout)[0], [80, 80, 80])
    }

    function test_modeWriteDoesNotRelayout() {
        var layout = make(SizeGroup.None)
        var spy = createTemporaryObject(signalSpy, testCase, { target: layout.group, signalName: "modeChanged" })
        layout.group.mode = SizeGroup.Width
        compare(spy.count, 1)
        layout.group.mode = SizeGroup.Width
        compare(spy.count, 1)
        compare(preferred(layout)[0], [-1, -1, -1])
        layout.group.relayout()
        compare(preferred(layout)[0], [80, 80, 80])
    }

    function test_appendRelayouts() {
        var layout = make(SizeGroup.Width)
        var wide = createTemporaryQmlObject("import QtQuick 2.15; Rectangle { implicitWidth: 90 }", layout)
        var list = [layout.a, layout.b, layout.c, wide]
        layout.group.items = list
        compare(layout.group.items.length, 4)
        compare(preferred(layout)[0], [90, 90, 90])
    }

    function test_destroyedItemIsSkipped() {
        var layout = make(SizeGroup.Width)
        layout.b.destroy()
        wait(0)
        compare(layout.group.items.length, 3)
        compare(layout.group.items[1], null)
        layout.a.implicitWidth = 70
        compare(layout.a.Layout.preferredWidth, 70)
        compare(layout.c.Layout.preferredWidth, 70)
    }

    function test_clearDisconnects() {
        var layout = make(SizeGroup.Width)
        layout.group.items = []
        compare(layout.group.items.length, 0)
        layout.a.implicitWidth = 150
        compare(preferred(layout)[0], [80, 80, 80])
    }

    Component {
        id: signalSpy
        SignalSpy {}
    }
}

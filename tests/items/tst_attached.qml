// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtTest 1.15
import org.zeq.lumorana 2.18

TestCase {
    id: testCase
    name: "AttachedItemData"
    width: 400
    height: 400

    Component {
        id: signalSpy
        SignalSpy {}
    }

    function spyOn(target, signalName) {
        return createTemporaryObject(signalSpy, testCase, { target: target, signalName: signalName })
    }

    // FormData

    Component {
        id: formFixture
        Item {
            property alias field: field
            property alias row: row
            property alias box: box
            property alias mark: mark
            property alias outside: outside
            TextInput { id: field; FormData.label: "Name:" }
            Row {
                id: row
                FormData.label: "Option:"
                Item { id: box; Item { id: mark } }
            }
            Item { id: outside }
        }
    }

    function test_formDataBuddyStartsAtItself() {
        var form = createTemporaryObject(formFixture, testCase)
        compare(form.field.FormData.label, "Name:")
        compare(form.field.FormData.buddyFor, form.field)
        compare(form.row.FormData.buddyFor, form.row)
    }

    function test_formDataBuddyOnlyMovesDown() {
        var form = createTemporaryObject(formFixture, testCase)
        var spy = spyOn(form.row.FormData, "buddyForChanged")
        form.row.FormData.buddyFor = form.outside
        form.row.FormData.buddyFor = form
        form.row.FormData.buddyFor = null
        compare(spy.count, 0)
        compare(form.row.FormData.buddyFor, form.row)

        form.row.FormData.buddyFor = form.box
        compare(spy.count, 1)
        compare(form.row.FormData.buddyFor, form.box)
        // Further down still, and never back up.
        form.row.FormData.buddyFor = form.row
        compare(form.row.FormData.buddyFor, form.box)
        form.row.FormData.buddyFor = form.mark
        compare(form.row.FormData.buddyFor, form.mark)
        compare(spy.count, 2)
    }

    function test_formDataSetters_data() {
        return [
            { tag: "label", name: "label", initial: "", other: "Label:" },
            { tag: "labelAlignment", name: "labelAlignment", initial: 0, other: Qt.AlignTop },
            { tag: "isSection", name: "isSection", initial: false, other: true },
            { tag: "checkable", name: "checkable", initial: false, other: true },
            { tag: "checked", name: "checked", initial: false, other: true },
            { tag: "enabled", name: "enabled", initial: true, other: false },
        ]
    }

    function test_formDataSetters(data) {
        var form = createTemporaryObject(formFixture, testCase)
        var attached = form.outside.FormData
        compare(attached[data.name], data.initial)
        var spy = spyOn(attached, data.name + "Changed")
        attached[data.name] = data.initial
        compare(spy.count, 0)
        attached[data.name] = data.other
        compare(attached[data.name], data.other)
        compare(spy.count, 1)
    }

    // Registration

    function errorOf(source) {
        try {
            var object = Qt.createQmlObject(source, testCase)
            object.destroy()
            return ""
        } catch (e) {
            return e.qmlErrors[0].message
        }
    }

    function test_registration_data() {
        return [
            { tag: "FormData", minor: 3, creatable: false },
            { tag: "MnemonicData", minor: 3, creatable: false },
            { tag: "DelegateRecycler", minor: 4, creatable: true },
            { tag: "ScenePosition", minor: 5, creatable: false },
            { tag: "SizeGroup", minor: 14, creatable: true },
            { tag: "SpellChecking", minor: 18, creatable: true },
        ]
    }

    function test_registration(data) {
        var body = "; " + data.tag + " {}"
        var atVersion = errorOf("import org.zeq.lumorana 2." + data.minor + body)
        if (data.creatable)
            compare(atVersion, "")
        else
            compare(atVersion, "Cannot create objects of type " + data.tag + ", use it as an attached property")
        var before = errorOf("import org.zeq.lumorana 2." + (data.minor - 1) + body)
        verify(before.indexOf(data.tag + " is not a type") >= 0, before)
    }

    // ScenePosition

    Component {
        id: sceneFixture
        Item {
            property alias parentItem: parentItem
            property alias child: child
            property alias otherParent: otherParent
            property alias grandParent: grandParent
            Item {
                id: grandParent
                Item {
                    id: parentItem
                    x: 100.6
                    y: 20
                    Item { id: child; x: 10; y: 5 }
                }
            }
            Item { id: otherParent; x: 1000; y: 2000 }
        }
    }

    function test_scenePositionSums_data() {
        return [
            { tag: "example", parentX: 100.6, parentY: 20, childX: 10, childY: 5, x: 110, y: 25 },
            { tag: "negative truncates toward zero", parentX: -0.7, parentY: -20.9, childX: -10, childY: 5, x: -10, y: -15 },
            // Sums beyond an int read as the nearest one; one that is not a number reads 0.
            { tag: "beyond the int range", parentX: 3e9, parentY: -3e9, childX: 10, childY: 5, x: 2147483647, y: -2147483648 },
            { tag: "just beyond the int range", parentX: 2147483600, parentY: -2147483600, childX: 100, childY: -100, x: 2147483647, y: -2147483648 },
            { tag: "infinite", parentX: Infinity, parentY: -Infinity, childX: 10, childY: 5, x: 2147483647, y: -2147483648 },
            // Items refuse NaN, but opposite infinities add up to one.
            { tag: "not a number", parentX: -Infinity, parentY: Infinity, childX: Infinity, childY: -Infinity, x: 0, y: 0 },
        ]
    }

    function test_scenePositionSums(data) {
        // Kept out of the window: the renderer would have to place items at infinity.
        var scene = createTemporaryObject(sceneFixture, null)
        scene.parentItem.x = data.parentX
        scene.parentItem.y = data.parentY
        scene.child.x = data.childX
        scene.child.y = data.childY
        compare(scene.child.ScenePosition.x, data.x)
        compare(scene.child.ScenePosition.y, data.y)
    }

    function test_scenePositionFollowsAncestors() {
        var scene = createTemporaryObject(sceneFixture, testCase)
        var position = scene.child.ScenePosition
        var xSpy = spyOn(position, "xChanged")
        var ySpy = spyOn(position, "yChanged")
        scene.grandParent.x = 5
        compare(xSpy.count, 1)
        compare(ySpy.count, 0)
        compare(position.x, 115)
        scene.parentItem.y = 30
        compare(ySpy.count, 1)
        compare(position.y, 35)

        // Moved under another parent: the old grandparent no longer counts, the new parent does.
        scene.parentItem.parent = scene.otherParent
        compare(xSpy.count, 2)
        compare(ySpy.count, 2)
        compare(position.x, 1110)
        scene.grandParent.x = 50
        scene.grandParent.y = 50
        compare(xSpy.count, 2)
        compare(ySpy.count, 2)
        scene.otherParent.x = 0
        compare(xSpy.count, 3)
        compare(position.x, 110)
    }

    Component {
        id: nonItemFixture
        QtObject {
            property int sx: ScenePosition.x
            property int sy: ScenePosition.y
        }
    }

    function test_scenePositionOfNonItem() {
        var object = createTemporaryObject(nonItemFixture, testCase)
        compare(object.sx, 0)
        compare(object.sy, 0)
    }

    // SpellChecking

    Component {
        id: spellFixture
        Item {
            property alias field: field
            property alias standalone: standalone
            TextInput { id: field; SpellChecking.enabled: true }
            SpellChecking { id: standalone }
        }
    }

    function test_spellChecking() {
        var fixture = createTemporaryObject(spellFixture, testCase)
        compare(fixture.field.SpellChecking.enabled, true)
        compare(fixture.standalone.enabled, false)
        var spy = spyOn(fixture.standalone, "enabledChanged")
        fixture.standalone.enabled = false
        compare(spy.count, 0)
        fixture.standalone.enabled = true
        compare(spy.count, 1)
        // The standalone object has its own attached one too.
        compare(fixture.standalone.SpellChecking.enabled, false)
    }
}

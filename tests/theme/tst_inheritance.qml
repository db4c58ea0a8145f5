// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtTest 1.15
import org.zeq.lumorana 2.16 as Lumo

TestCase {
    id: testCase
    name: "ThemeInheritance"

    Component {
        id: treeComponent
        Item {
            id: root
            property alias child: child
            property alias grandChild: grandChild
            property alias loner: loner
            Lumo.Theme.colorSet: Lumo.Theme.Window
            Item {
                id: child
                Item {
                    id: grandChild
                }
            }
            Item {
                id: loner
                Lumo.Theme.inherit: false
                Lumo.Theme.colorSet: Lumo.Theme.View
            }
        }
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    function createTree() {
        var tree = createTemporaryObject(treeComponent, testCase)
        verify(tree)
        return tree
    }

    function spyOn(target, signal) {
        return createTemporaryObject(spyComponent, testCase, {target: target, signalName: signal})
    }

    function test_rootOwnsWindowRecord() {
        var tree = createTree()
        compare(tree.Lumo.Theme.colorSet, Lumo.Theme.Window)
        compare(tree.Lumo.Theme.colorGroup, Lumo.Theme.Normal)
        compare(tree.Lumo.Theme.inherit, true)
        compare(tree.Lumo.Theme.textColor, "#31363b")
        compare(tree.Lumo.Theme.backgroundColor, "#eff0f1")
    }

    function test_childInheritsColorSet() {
        var tree = createTree()
        tree.Lumo.Theme.colorSet = Lumo.Theme.Button
        compare(tree.child.Lumo.Theme.colorSet, Lumo.Theme.Button)
        compare(tree.grandChild.Lumo.Theme.colorSet, Lumo.Theme.Button)
        // The request of an inheriting child is stored but the shared record wins.
        tree.child.Lumo.Theme.colorSet = Lumo.Theme.View
        compare(tree.child.Lumo.Theme.colorSet, Lumo.Theme.Button)
        var inheritSpy = spyOn(tree.child.Lumo.Theme, "inheritChanged")
        var setSpy = spyOn(tree.child.Lumo.Theme, "colorSetChanged")
        tree.child.Lumo.Theme.inherit = false
        compare(inheritSpy.count, 1)
        compare(inheritSpy.signalArguments[0][0], false)
        compare(tree.child.Lumo.Theme.colorSet, Lumo.Theme.View)
        verify(setSpy.count >= 1)
        compare(setSpy.signalArguments[setSpy.count - 1][0], Lumo.Theme.View)
        compare(tree.child.Lumo.Theme.backgroundColor, "#fcfcfc")
    }

    function test_nonInheritingView() {
        var tree = createTree()
        compare(tree.loner.Lumo.Theme.colorSet, Lumo.Theme.View)
        compare(tree.loner.Lumo.Theme.backgroundColor, "#fcfcfc")
        compare(tree.Lumo.Theme.backgroundColor, "#eff0f1")
    }

    Component {
        id: twoTreesComponent
        Item {
            property alias first: first
            property alias second: second
            property alias moved: moved
            property alias movedChild: movedChild
            Item {
                id: first
                Lumo.Theme.inherit: false
                Lumo.Theme.colorSet: Lumo.Theme.Button
                Item {
                    id: moved
                    Item {
                        id: movedChild
                    }
                }
            }
            Item {
                id: second
                Lumo.Theme.inherit: false
                Lumo.Theme.colorSet: Lumo.Theme.Complementary
            }
        }
    }

    function test_reparenting() {
        var trees = createTemporaryObject(twoTreesComponent, testCase)
        compare(trees.moved.Lumo.Theme.colorSet, Lumo.Theme.Button)
        compare(trees.movedChild.Lumo.Theme.colorSet, Lumo.Theme.Button)
        var childSpy = spyOn(trees.movedChild.Lumo.Theme, "colorSetChanged")
        trees.moved.parent = trees.second
        // The moved item follows its new ancestor at once ...
        compare(trees.moved.Lumo.Theme.colorSet, Lumo.Theme.Complementary)
        compare(trees.moved.Lumo.Theme.backgroundColor, "#31363b")
        // ... and its descendants one event-loop turn later.
        compare(trees.movedChild.Lumo.Theme.colorSet, Lumo.Theme.Button)
        compare(childSpy.count, 0)
        wait(0)
        compare(trees.movedChild.Lumo.Theme.colorSet, Lumo.Theme.Complementary)
        compare(trees.movedChild.Lumo.Theme.textColor, "#eff0f1")
        verify(childSpy.count >= 1)
        // The old tree no longer reaches it.
        trees.first.Lumo.Theme.colorSet = Lumo.Theme.View
        compare(trees.movedChild.Lumo.Theme.colorSet, Lumo.Theme.Complementary)
        trees.second.Lumo.Theme.colorSet = Lumo.Theme.Selection
        compare(trees.movedChild.Lumo.Theme.colorSet, Lumo.Theme.Selection)
    }

    Component {
        id: containerTreesComponent
        Item {
            property alias first: first
            property alias second: second
            property alias container: container
            property alias leaf: leaf
            property alias deepLeaf: deepLeaf
            Item {
                id: first
                Lumo.Theme.inherit: false
                Lumo.Theme.colorSet: Lumo.Theme.Button
                // Containers that never touch their theme, as layouts and plain items do.
                Item {
                    id: container
                    Item {
                        id: leaf
                    }
                    Item {
                        Item {
                            id: deepLeaf
                        }
                    }
                }
            }
            Item {
                id: second
                Lumo.Theme.inherit: false
                Lumo.Theme.colorSet: Lumo.Theme.Complementary
            }
        }
    }

    function test_movingAnUnthemedContainer_data() {
        return [
            {tag: "child of the container", leaf: "leaf"},
            {tag: "two containers down", leaf: "deepLeaf"},
        ]
    }

    function test_movingAnUnthemedContainer(data) {
        var trees = createTemporaryObject(containerTreesComponent, testCase)
        var leaf = trees[data.leaf]
        compare(leaf.Lumo.Theme.colorSet, Lumo.Theme.Button)
        trees.container.parent = trees.second
        compare(leaf.Lumo.Theme.colorSet, Lumo.Theme.Complementary)
        compare(leaf.Lumo.Theme.backgroundColor, "#31363b")
        // It follows the new ancestor, not the old one.
        trees.first.Lumo.Theme.colorSet = Lumo.Theme.View
        compare(leaf.Lumo.Theme.colorSet, Lumo.Theme.Complementary)
        trees.second.Lumo.Theme.colorSet = Lumo.Theme.Selection
        compare(leaf.Lumo.Theme.colorSet, Lumo.Theme.Selection)
        // Out of every themed tree it owns a record again; back in, it follows again.
        trees.container.parent = null
        trees.second.Lumo.Theme.colorSet = Lumo.Theme.Tooltip
        compare(leaf.Lumo.Theme.colorSet, Lumo.Theme.Window)
        trees.container.parent = trees.first
        compare(leaf.Lumo.Theme.colorSet, Lumo.Theme.View)
    }

    function test_leavingTheTreeGivesOwnRecord() {
        var trees = createTemporaryObject(twoTreesComponent, testCase)
        trees.moved.Lumo.Theme.colorSet = Lumo.Theme.Tooltip
        compare(trees.moved.Lumo.Theme.colorSet, Lumo.Theme.Button)
        trees.moved.parent = null
        compare(trees.moved.Lumo.Theme.colorSet, Lumo.Theme.Tooltip)
        trees.first.Lumo.Theme.colorSet = Lumo.Theme.View
        compare(trees.moved.Lumo.Theme.colorSet, Lumo.Theme.Tooltip)
        trees.moved.parent = trees.first
        compare(trees.moved.Lumo.Theme.colorSet, Lumo.Theme.View)
    }

    Component {
        id: bareTreeComponent
        Item {
            property alias child: child
            property alias grandChild: grandChild
            Item {
                id: child
                Item {
                    id: grandChild
                }
            }
        }
    }

    function test_ancestorThemeCreatedLater() {
        var tree = createTemporaryObject(bareTreeComponent, testCase)
        // The grandchild's theme comes first and owns a record of its own ...
        var grandTheme = tree.grandChild.Lumo.Theme
        grandTheme.colorSet = Lumo.Theme.Selection
        compare(grandTheme.colorSet, Lumo.Theme.Selection)
        // ... until the child's new theme refreshes its descendants in the next turn.
        var childTheme = tree.child.Lumo.Theme
        childTheme.colorSet = Lumo.Theme.View
        compare(childTheme.colorSet, Lumo.Theme.View)
        compare(grandTheme.colorSet, Lumo.Theme.Selection)
        tryCompare(grandTheme, "colorSet", Lumo.Theme.View)
        compare(grandTheme.backgroundColor, "#fcfcfc")
        // The root's theme comes last: the child and then its descendants join it by queued
        // refreshes, one level per turn.
        tree.Lumo.Theme.colorSet = Lumo.Theme.Tooltip
        compare(childTheme.colorSet, Lumo.Theme.View)
        compare(grandTheme.colorSet, Lumo.Theme.View)
        // Each queued refresh queues the next level's, so a busy machine may need several turns.
        tryCompare(childTheme, "colorSet", Lumo.Theme.Tooltip)
        tryCompare(grandTheme, "colorSet", Lumo.Theme.Tooltip)
        compare(grandTheme.backgroundColor, "#31363b")
    }

    QtObject {
        id: colorHolder
        property color value
    }

    function test_colorGroups_data() {
        return [
            {tag: "disabled", group: Lumo.Theme.Disabled, saturation: 0.5, value: 0.8},
            {tag: "inactive", group: Lumo.Theme.Inactive, saturation: 0.5, value: 1.0},
            {tag: "normal", group: Lumo.Theme.Normal, saturation: 1.0, value: 1.0},
        ]
    }

    function test_colorGroups(data) {
        var tree = createTemporaryObject(treeComponent, testCase)
        var childTheme = tree.child.Lumo.Theme
        var groupSpy = spyOn(childTheme, "colorGroupChanged")
        var colorsSpy = spyOn(childTheme, "colorsChanged")
        wait(0)
        colorsSpy.clear()
        tree.Lumo.Theme.colorGroup = data.group
        compare(childTheme.colorGroup, data.group)
        compare(groupSpy.count, data.group === Lumo.Theme.Normal ? 0 : 1)
        var roles = {textColor: "#31363b", disabledTextColor: "#9931363b", highlightColor: "#2196F3",
                     negativeTextColor: "#DA4453", backgroundColor: "#eff0f1"}
        for (var role in roles) {
            colorHolder.value = roles[role]
            var c = colorHolder.value
            var expected = data.group === Lumo.Theme.Normal ? c
                         : Qt.hsva(c.hsvHue, c.hsvSaturation * data.saturation, c.hsvValue * data.value, 1.0)
            verify(Qt.colorEqual(childTheme[role], expected), role + " " + childTheme[role] + " " + expected)
        }
        wait(0)
        compare(colorsSpy.count, data.group === Lumo.Theme.Normal ? 0 : 1)
    }

    function test_colorSetsOfTheDefinition_data() {
        return [
            {tag: "view", set: Lumo.Theme.View, text: "#31363b", background: "#fcfcfc", alternate: "#eff0f1", focus: "#2196f3"},
            {tag: "window", set: Lumo.Theme.Window, text: "#31363b", background: "#eff0f1", alternate: "#bdc3c7", focus: "#2196f3"},
            {tag: "button", set: Lumo.Theme.Button, text: "#31363b", background: "#eff0f1", alternate: "#bdc3c7", focus: "#2196f3"},
            {tag: "selection", set: Lumo.Theme.Selection, text: "#eff0fa", background: "#2196f3", alternate: "#1d99f3", focus: "#2196f3"},
            {tag: "tooltip", set: Lumo.Theme.Tooltip, text: "#eff0f1", background: "#31363b", alternate: "#4d4d4d", focus: "#2196f3"},
            {tag: "complementary", set: Lumo.Theme.Complementary, text: "#eff0f1", background: "#31363b", alternate: "#3b4045", focus: "#2196f3"},
            {tag: "header", set: Lumo.Theme.Header, text: "#232629", background: "#e3e5e7", alternate: "#eff0f1", focus: "#93cee9"},
        ]
    }

    function test_colorSetsOfTheDefinition(data) {
        var tree = createTemporaryObject(treeComponent, testCase)
        var childTheme = tree.grandChild.Lumo.Theme
        wait(0)
        tree.Lumo.Theme.colorSet = data.set
        compare(childTheme.textColor, data.text)
        compare(childTheme.backgroundColor, data.background)
        compare(childTheme.alternateBackgroundColor, data.alternate)
        compare(childTheme.focusColor, data.focus)
        compare(childTheme.negativeTextColor, "#da4453")
        compare(childTheme.linkColor, "#2196f3")
    }

    function test_fonts() {
        var tree = createTemporaryObject(treeComponent, testCase)
        var theme = tree.child.Lumo.Theme
        verify(theme.defaultFont.pointSize > 0)
        compare(theme.smallFont.pointSize, theme.defaultFont.pointSize - 2)
        compare(theme.smallFont.family, theme.defaultFont.family)
    }

    function test_iconFromTheme() {
        var tree = createTemporaryObject(treeComponent, testCase)
        var theme = tree.Lumo.Theme
        // The base class ignores the colour: both forms give the same (here empty) icon.
        var plain = theme.iconFromTheme("no-such-icon-anywhere")
        var coloured = theme.iconFromTheme("no-such-icon-anywhere", "red")
        compare(String(plain), String(coloured))
    }
}

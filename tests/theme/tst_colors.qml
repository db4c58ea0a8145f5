// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtTest 1.15
// Gives QML its palette value type, so that palette roles can be read.
import QtQuick.Templates 2.15 as T
import org.zeq.lumorana 2.16 as Lumo

TestCase {
    id: testCase
    name: "ThemeColors"

    Component {
        id: treeComponent
        Item {
            property alias child: child
            property alias grandChild: grandChild
            property alias sibling: sibling
            Item {
                id: child
                Item {
                    id: grandChild
                }
            }
            Item {
                id: sibling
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
        // Create every theme, root first, so that each joins its owner's record at once.
        ;[tree, tree.child, tree.grandChild, tree.sibling].forEach(function(item) {
            verify(item.Lumo.Theme.inherit)
        })
        return tree
    }

    function spyOn(target, signal) {
        return createTemporaryObject(spyComponent, testCase, {target: target, signalName: signal})
    }

    function test_customColorOnInheritingChild() {
        var tree = createTree()
        tree.child.Lumo.Theme.textColor = "red"
        compare(tree.child.Lumo.Theme.textColor, "#ff0000")
        compare(tree.child.Lumo.Theme.palette.text, "#ff0000")
        compare(tree.child.Lumo.Theme.palette.windowText, "#ff0000")
        // The shared record is untouched: the owner and the other sharers keep the definition.
        compare(tree.Lumo.Theme.textColor, "#31363b")
        compare(tree.grandChild.Lumo.Theme.textColor, "#31363b")
        compare(tree.sibling.Lumo.Theme.palette.text, "#31363b")
    }

    function test_customColorOnOwnerReachesSharers() {
        var tree = createTree()
        var spies = [tree, tree.child, tree.grandChild, tree.sibling].map(function(item) {
            return spyOn(item.Lumo.Theme, "colorsChanged")
        })
        tree.Lumo.Theme.backgroundColor = "#102030"
        compare(tree.grandChild.Lumo.Theme.backgroundColor, "#102030")
        compare(tree.sibling.Lumo.Theme.palette.window, "#102030")
        compare(tree.sibling.Lumo.Theme.palette.base, "#102030")
        compare(tree.sibling.Lumo.Theme.palette.button, "#102030")
        // Signals follow in the next event-loop turn, one per theme.
        spies.forEach(function(spy) { compare(spy.count, 0) })
        wait(0)
        spies.forEach(function(spy) { compare(spy.count, 1) })
        wait(10)
        spies.forEach(function(spy) { compare(spy.count, 1) })
    }

    function test_coalescedSignals() {
        var tree = createTree()
        var colors = spyOn(tree.child.Lumo.Theme, "colorsChanged")
        var palettes = spyOn(tree.child.Lumo.Theme, "paletteChanged")
        // What the palette holds whenever the theme says it changed (the signal's own QPalette
        // argument has no roles to read in QML on Qt 6; the native test checks it).
        var seen = []
        var theme = tree.child.Lumo.Theme
        theme.paletteChanged.connect(function() { seen.push(theme.palette.highlight + " " + theme.palette.link) })
        var ownerColors = spyOn(tree.Lumo.Theme, "colorsChanged")
        tree.Lumo.Theme.textColor = "#010203"
        tree.Lumo.Theme.highlightColor = "#040506"
        tree.Lumo.Theme.linkColor = "#070809"
        tree.child.Lumo.Theme.hoverColor = "#0a0b0c"
        compare(colors.count, 0)
        compare(palettes.count, 0)
        wait(0)
        compare(colors.count, 1)
        compare(palettes.count, 1)
        compare(ownerColors.count, 1)
        compare(seen, ["#040506 #070809"])
        wait(10)
        compare(colors.count, 1)
        compare(palettes.count, 1)
    }

    function test_visitedLinkColorOnly() {
        var tree = createTree()
        var theme = tree.child.Lumo.Theme
        var before = {}
        var roles = ["textColor", "linkColor", "visitedLinkColor", "visitedLinkBackgroundColor", "hoverColor"]
        roles.forEach(function(role) { before[role] = theme[role] })
        theme.visitedLinkColor = "#abcdef"
        compare(theme.visitedLinkColor, "#abcdef")
        compare(theme.palette.linkVisited, "#abcdef")
        roles.forEach(function(role) {
            if (role !== "visitedLinkColor")
                compare(theme[role], before[role], role)
        })
        theme.visitedLinkColor = undefined
        roles.forEach(function(role) { compare(theme[role], before[role], role) })
    }

    function test_resetOnInheritingChild() {
        var tree = createTree()
        tree.child.Lumo.Theme.highlightColor = "green"
        compare(tree.child.Lumo.Theme.highlightColor, "#008000")
        tree.child.Lumo.Theme.highlightColor = undefined
        compare(tree.child.Lumo.Theme.highlightColor, "#2196f3")
        compare(tree.Lumo.Theme.highlightColor, "#2196f3")
    }

    function test_resetOnOwnerRestoresDefinition() {
        var tree = createTree()
        var spy = spyOn(tree.grandChild.Lumo.Theme, "colorsChanged")
        tree.Lumo.Theme.textColor = "yellow"
        compare(tree.grandChild.Lumo.Theme.textColor, "#ffff00")
        tree.Lumo.Theme.textColor = undefined
        // The basic theme puts its own colour back rather than leaving the role transparent.
        compare(tree.Lumo.Theme.textColor, "#31363b")
        compare(tree.grandChild.Lumo.Theme.textColor, "#31363b")
        wait(0)
        compare(spy.count, 1)
    }

    function test_invalidValues() {
        var tree = createTree()
        var theme = tree.child.Lumo.Theme
        theme.textColor = "#123456"
        compare(theme.textColor, "#123456")
        // A string that is no colour arrives as an invalid colour, which resets the role.
        theme.textColor = "no such colour"
        compare(theme.textColor, "#31363b")
        theme.textColor = "#123456"
        var threw = false
        try {
            theme.textColor = 42
        } catch (e) {
            threw = true
        }
        verify(threw)
        compare(theme.textColor, "#123456")

        // Said with the file and line of the item whose theme was given the value.
        ignoreWarning(new RegExp("tst_colors\\.qml:\\d+:\\d+: .*Ignoring invalid colour set 42$"))
        tree.Lumo.Theme.colorSet = 42
        compare(tree.Lumo.Theme.colorSet, Lumo.Theme.Window)
        ignoreWarning(new RegExp("tst_colors\\.qml:\\d+:\\d+: .*Ignoring invalid colour group -1$"))
        tree.Lumo.Theme.colorGroup = -1
        compare(tree.Lumo.Theme.colorGroup, Lumo.Theme.Normal)
        // The rejected values did not spill into the other requests.
        tree.Lumo.Theme.inherit = false
        compare(tree.Lumo.Theme.colorSet, Lumo.Theme.Window)
        compare(tree.Lumo.Theme.colorGroup, Lumo.Theme.Normal)
    }
}

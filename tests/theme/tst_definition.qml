// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtTest 1.15
import org.zeq.lumorana 2.16 as Lumo

TestCase {
    id: testCase
    name: "ThemeDefinition"

    Component {
        id: definitionComponent
        Lumo.BasicThemeDefinition {}
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    function test_builtInValues_data() {
        return [
            {tag: "textColor", value: "#31363b"},
            {tag: "disabledTextColor", value: "#9931363b"},
            {tag: "highlightedTextColor", value: "#eff0fa"},
            {tag: "activeBackgroundColor", value: "#0176d3"},
            {tag: "negativeTextColor", value: "#da4453"},
            {tag: "neutralBackgroundColor", value: "#f67400"},
            {tag: "positiveTextColor", value: "#27ae60"},
            {tag: "buttonAlternateBackgroundColor", value: "#bdc3c7"},
            {tag: "viewBackgroundColor", value: "#fcfcfc"},
            {tag: "selectionAlternateBackgroundColor", value: "#1d99f3"},
            {tag: "tooltipAlternateBackgroundColor", value: "#4d4d4d"},
            {tag: "complementaryAlternateBackgroundColor", value: "#3b4045"},
            {tag: "headerTextColor", value: "#232629"},
            {tag: "headerFocusColor", value: "#93cee9"},
        ]
    }

    function test_builtInValues(data) {
        var definition = createTemporaryObject(definitionComponent, testCase)
        verify(definition)
        compare(String(definition[data.tag]), data.value)
    }

    function test_fonts() {
        var definition = createTemporaryObject(definitionComponent, testCase)
        compare(definition.smallFont.family, definition.defaultFont.family)
        compare(definition.smallFont.pointSize, definition.defaultFont.pointSize - 2)
    }

    function test_writesEmitChangedOnlyOnChange() {
        var definition = createTemporaryObject(definitionComponent, testCase)
        var spy = createTemporaryObject(spyComponent, testCase, {target: definition, signalName: "changed"})
        definition.viewFocusColor = "#010203"
        compare(spy.count, 1)
        definition.viewFocusColor = "#010203"
        compare(spy.count, 1)
        definition.textColor = "#31363b"
        compare(spy.count, 1)
        compare(String(definition.viewFocusColor), "#010203")
    }
}

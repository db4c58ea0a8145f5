// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtTest 1.15
import org.zeq.lumorana 2.14 as Lumo

TestCase {
    name: "Enums"

    QtObject {
        id: withHint
        property int displayHint: 3
    }
    QtObject {
        id: withoutHint
    }

    Component {
        id: layoutComponent
        Lumo.ToolBarLayout {
            fullDelegate: Component { Item {} }
            iconDelegate: Component { Item {} }
            moreButton: Component { Item {} }
        }
    }

    // A number that names no height mode is refused with a warning; the mode stays. (Qt 5's
    // engine turns NaN and the numbers beyond an int into the smallest int.)
    function test_heightModeRefusesOthers_data() {
        return [
            { tag: "no such mode", value: 7 },
            { tag: "negative", value: -1 },
            { tag: "largest int", value: 2147483647 },
            { tag: "smallest int", value: -2147483648 }
        ]
    }
    function test_heightModeRefusesOthers(data) {
        const layout = createTemporaryObject(layoutComponent, null)
        verify(layout)
        ignoreWarning(new RegExp("heightMode -?\\d+ is not a ToolBarLayout.HeightMode; keeping 2"))
        layout.heightMode = data.value
        compare(layout.heightMode, Lumo.ToolBarLayout.ConstrainIfLarger)
        layout.heightMode = Lumo.ToolBarLayout.AlwaysFill
        compare(layout.heightMode, Lumo.ToolBarLayout.AlwaysFill)
    }

    function test_values() {
        compare(Lumo.ApplicationHeaderStyle.Auto, 0)
        compare(Lumo.ApplicationHeaderStyle.Breadcrumb, 1)
        compare(Lumo.ApplicationHeaderStyle.None, 5)
        compare(Lumo.ApplicationHeaderStyle.ShowForwardButton, 2)
        compare(Lumo.MessageType.Information, 0)
        compare(Lumo.MessageType.Error, 3)
        compare(Lumo.DisplayHint.AlwaysHide | Lumo.DisplayHint.HideChildIndicator, 12)
        compare(Lumo.ToolBarLayout.ConstrainIfLarger, 2)
    }

    function test_displayHintSet_data() {
        return [
            { tag: "keep visible cancels always hide", values: 6, hint: Lumo.DisplayHint.AlwaysHide, expected: false },
            { tag: "keep visible itself", values: 6, hint: Lumo.DisplayHint.KeepVisible, expected: true },
            { tag: "no preference never set", values: 1, hint: Lumo.DisplayHint.NoPreference, expected: false },
            { tag: "always hide alone", values: 4, hint: Lumo.DisplayHint.AlwaysHide, expected: true },
            { tag: "any of several bits", values: 8, hint: 12, expected: true },
            { tag: "other bits", values: 1, hint: 6, expected: false },
        ]
    }

    function test_displayHintSet(data) {
        compare(Lumo.DisplayHint.displayHintSet(data.values, data.hint), data.expected)
    }

    function test_displayHintSetOnObjects() {
        verify(Lumo.DisplayHint.displayHintSet(withHint, Lumo.DisplayHint.IconOnly))
        verify(!Lumo.DisplayHint.displayHintSet(withHint, Lumo.DisplayHint.AlwaysHide))
        verify(!Lumo.DisplayHint.displayHintSet(withoutHint, Lumo.DisplayHint.IconOnly))
        verify(!Lumo.DisplayHint.displayHintSet(null, Lumo.DisplayHint.IconOnly))
    }

    function test_uncreatable_data() {
        return [
            { tag: "ApplicationHeaderStyle", message: "Cannot create objects of type ApplicationHeaderStyle" },
            { tag: "MessageType", message: "Cannot create objects of type MessageType" },
            { tag: "WheelEvent", message: "Cannot create objects of type WheelEvent." },
        ]
    }

    function test_uncreatable(data) {
        var threw = false
        try {
            Qt.createQmlObject("import org.zeq.lumorana 2.14\n" + data.tag + " {}", this)
        } catch (e) {
            threw = true
            compare(e.qmlErrors[0].message, data.message)
        }
        verify(threw)
    }
}

// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15
import org.zeq.lumorana 2.20 as Lumo

// Plain Qt Quick Controls under the Lumorana style (chosen by the environment or a
// qtquickcontrols2.conf, as the registrations say): the sizes every control has at the default
// grid unit, the same table on Qt 5 and Qt 6, and the templates' keyboard and mouse behaviour kept.
Item {
    id: root
    width: 600
    height: 500

    readonly property real g: Lumo.Units.gridUnit
    readonly property real s: Lumo.Units.smallSpacing
    readonly property real l: Lumo.Units.largeSpacing
    // A control's touch height: finger-sized in tablet mode, compact on a desktop.
    readonly property real ch: Lumo.Settings.tabletMode ? g * 2.75 : g * 1.75
    // The height of a line of the controls' font, measured here rather than assumed.
    readonly property real fh: probe.implicitHeight

    Text { id: probe; font: Lumo.Theme.defaultFont }

    Component { id: controlComponent; Item {} }

    TestCase {
        name: "Sizes"
        when: windowShown

        function make(name) {
            const object = Qt.createQmlObject("import QtQuick.Controls 2.15\n" + name + " {}", root, name)
            verify(object, name)
            return object
        }

        // Expected implicit width and height of each control with no text, from the units.
        function test_implicitSize_data() {
            const g = root.g, s = root.s, l = root.l, ch = root.ch, fh = root.fh
            const handle = Math.round(Lumo.Settings.tabletMode ? g * 1.5 : g)
            return [
                { tag: "Button", w: g * 4, h: ch },
                { tag: "ToolButton", w: ch, h: ch },
                { tag: "RoundButton", w: ch, h: ch },
                { tag: "DelayButton", w: g * 4, h: ch },
                { tag: "CheckBox", w: Math.round(g * 0.9) + s * 4, h: ch },
                { tag: "RadioButton", w: Math.round(g * 0.9) + s * 4, h: ch },
                { tag: "Switch", w: Math.round(g * 1.8) + s * 4, h: ch },
                { tag: "CheckDelegate", w: g * 8, h: ch },
                { tag: "RadioDelegate", w: g * 8, h: ch },
                { tag: "SwitchDelegate", w: g * 8, h: ch },
                { tag: "ItemDelegate", w: g * 8, h: ch },
                { tag: "SwipeDelegate", w: g * 8, h: ch },
                { tag: "TabButton", w: s + l * 2, h: ch },
                { tag: "MenuItem", w: g * 8, h: Math.max(g * 1.5, Lumo.Settings.tabletMode ? ch : 0, fh + s * 2) },
                { tag: "MenuBarItem", w: s + l * 2, h: ch },
                { tag: "TextField", w: g * 10, h: ch },
                { tag: "TextArea", w: g * 10, h: Math.max(ch, fh + s * 4) },
                { tag: "ComboBox", w: g * 8, h: ch },
                { tag: "SpinBox", w: g * 7, h: ch },
                // A finger's worth across the groove in tablet mode.
                { tag: "Slider", w: g * 10, h: Math.max(handle + s * 2, Lumo.Settings.tabletMode ? g * 2.75 : 0) },
                { tag: "RangeSlider", w: g * 10, h: Math.max(handle + s * 2, Lumo.Settings.tabletMode ? g * 2.75 : 0) },
                { tag: "Dial", w: g * 5, h: g * 5 },
                { tag: "Tumbler", w: g * 3, h: g * 8 },
                { tag: "ProgressBar", w: g * 10, h: s * 1.5 },
                { tag: "BusyIndicator", w: Lumo.Units.iconSizes.large, h: Lumo.Units.iconSizes.large },
                { tag: "PageIndicator", w: s * 2, h: s * 2 },
                { tag: "ScrollBar", w: s * 2 + 4, h: s * 2 + 4 },
                { tag: "ScrollIndicator", w: 6, h: 6 },
                { tag: "Frame", w: l * 2, h: l * 2 },
                { tag: "GroupBox", w: l * 2, h: l * 2 },
                { tag: "Pane", w: l * 2, h: l * 2 },
                { tag: "Page", w: 0, h: 0 },
                { tag: "ToolBar", w: s * 2, h: ch + s * 2 },
                { tag: "TabBar", w: 0, h: 0 },
                { tag: "MenuBar", w: 0, h: ch },
                { tag: "DialogButtonBox", w: l * 2, h: ch + l * 2 },
                { tag: "Popup", w: g * 8, h: l * 2 },
                { tag: "Dialog", w: g * 8, h: l * 2 },
                { tag: "Drawer", w: g * 12, h: g * 12 },
                { tag: "Menu", w: g * 8, h: s * 2 },
                { tag: "MenuSeparator", w: g * 8 + l * 2, h: 1 + s * 2 },
                { tag: "ToolTip", w: s * 4, h: fh + s * 2 },
                { tag: "Label", w: 0, h: fh },
                { tag: "ToolSeparator", w: s * 2 + 1, h: g + s * 4 },
            ]
        }
        function test_implicitSize(data) {
            const control = make(data.tag)
            fuzzyCompare(control.implicitWidth, data.w, 0.01, "width")
            fuzzyCompare(control.implicitHeight, data.h, 0.01, "height")
            control.destroy()
        }

        // Touch-sized in tablet mode, compact on a desktop; text does not shrink a button.
        function test_touchTarget() {
            const button = make("Button")
            button.text = "OK"
            if (Lumo.Settings.tabletMode) {
                verify(button.implicitHeight >= g * 2.75, "tablet button " + button.implicitHeight)
            } else {
                fuzzyCompare(button.implicitHeight, g * 1.75, 0.01)
            }
            button.destroy()
        }

        // An icon-only button makes no text layout; one with text does.
        function test_iconOnlyButtonHasNoText() {
            const button = make("ToolButton")
            button.icon.name = "edit-copy"
            button.display = AbstractButton.IconOnly
            button.text = "Copy"
            compare(findText(button.contentItem), null)
            button.display = AbstractButton.TextBesideIcon
            verify(findText(button.contentItem) !== null)
            button.destroy()
        }
        // At its implicit width a button shows its whole text, whatever fraction of a pixel the
        // text's width ends in.
        function test_textFitsAtImplicitWidth_data() {
            return ["OK", "Flat", "Primary", "Disabled", "Hold to confirm", "Favourite", "W", "iii"].map(function(text) {
                return { tag: text, text: text }
            })
        }
        function test_textFitsAtImplicitWidth(data) {
            for (const name of ["Button", "ToolButton", "DelayButton", "TabButton"]) {
                const button = make(name)
                button.text = data.text
                button.width = Qt.binding(function() { return button.implicitWidth })
                // Laid out at the next polish, which comes before the next frame.
                waitForRendering(button)
                const label = findText(button.contentItem)
                verify(label, name)
                verify(label.width >= label.implicitWidth, name + ": " + label.width + " < " + label.implicitWidth)
                verify(!label.truncated, name)
                button.destroy()
            }
        }

        function findText(item) {
            for (let i = 0; i < item.children.length; ++i) {
                const child = item.children[i]
                if (child.hasOwnProperty("elide") && child.hasOwnProperty("text")) {
                    return child
                }
                const inner = findText(child)
                if (inner) {
                    return inner
                }
            }
            return null
        }
    }

    Column {
        id: column
        x: 10
        y: 10
        spacing: 4
        Button { id: button; text: "Press" }
        CheckBox { id: check; text: "Check" }
        Switch { id: toggle; text: "Switch" }
        RadioButton { id: radio; text: "Radio" }
        CheckDelegate { id: checkDelegate; text: "Row"; width: 200 }
        Slider { id: slider; width: 200 }
        SpinBox { id: spin; from: 0; to: 5 }
        ComboBox { id: combo; model: ["one", "two", "three"] }
        TextField { id: field }
        DelayButton { id: delay; text: "Hold"; delay: 100 }
        TabBar {
            id: tabs
            width: 200
            TabButton { text: "A" }
            TabButton { text: "B" }
        }
        RangeSlider { id: range; width: 200; first.value: 0.2; second.value: 0.8 }
    }

    Menu {
        id: menu
        MenuItem { id: firstEntry; text: "First" }
        MenuItem { id: secondEntry; text: "Second" }
    }

    SignalSpy { id: clickSpy; target: button; signalName: "clicked" }
    SignalSpy { id: activatedSpy; target: delay; signalName: "activated" }
    SignalSpy { id: triggeredSpy; target: secondEntry; signalName: "triggered" }

    TestCase {
        name: "Input"
        when: windowShown

        function init() {
            clickSpy.clear()
        }

        function test_buttonClickAndKeys() {
            mouseClick(button)
            compare(clickSpy.count, 1)
            button.forceActiveFocus(Qt.TabFocusReason)
            verify(button.activeFocus)
            keyPress(Qt.Key_Space)
            verify(button.pressed)
            keyRelease(Qt.Key_Space)
            compare(clickSpy.count, 2)
        }

        function test_checkables_data() {
            return [
                { tag: "CheckBox", control: check },
                { tag: "Switch", control: toggle },
                { tag: "CheckDelegate", control: checkDelegate },
            ]
        }
        function test_checkables(data) {
            const control = data.control
            control.checked = false
            mouseClick(control)
            verify(control.checked)
            control.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Space)
            verify(!control.checked)
        }

        function test_touchTaps() {
            toggle.checked = false
            let touch = touchEvent(button)
            touch.press(0, button).commit()
            touch.release(0, button).commit()
            compare(clickSpy.count, 1)
            touch = touchEvent(toggle)
            touch.press(0, toggle).commit()
            touch.release(0, toggle).commit()
            verify(toggle.checked)
        }

        // Right to left, the indicator of a check box and of a switch sits after the text, on the
        // right, and the text ends where it begins.
        function test_mirroredIndicators_data() {
            return [
                { tag: "CheckBox", control: check },
                { tag: "Switch", control: toggle },
                { tag: "RadioButton", control: radio },
            ]
        }
        function test_mirroredIndicators(data) {
            const control = data.control
            verify(control.indicator.x < control.width / 2)
            control.LayoutMirroring.enabled = true
            verify(control.indicator.x > control.width / 2 - control.indicator.width)
            compare(control.indicator.x + control.indicator.width, control.width - control.rightPadding)
            compare(control.contentItem.rightPadding, control.indicator.width + control.spacing)
            control.LayoutMirroring.enabled = false
        }

        function test_tristateCheckBox() {
            check.tristate = true
            check.checkState = Qt.Unchecked
            mouseClick(check)
            compare(check.checkState, Qt.PartiallyChecked)
            mouseClick(check)
            compare(check.checkState, Qt.Checked)
            check.tristate = false
        }

        function test_radioStaysChecked() {
            radio.checked = false
            mouseClick(radio)
            verify(radio.checked)
            mouseClick(radio)
            verify(radio.checked)
        }

        function test_switchDrag() {
            toggle.checked = false
            const indicator = toggle.indicator
            const start = indicator.mapToItem(toggle, 2, indicator.height / 2)
            mouseDrag(toggle, start.x, start.y, indicator.width, 0)
            verify(toggle.checked)
        }

        function test_sliderMouseAndKeys_data() {
            return [
                { tag: "left to right", mirrored: false },
                { tag: "right to left", mirrored: true },
            ]
        }
        function test_sliderMouseAndKeys(data) {
            slider.LayoutMirroring.enabled = data.mirrored
            slider.value = 0.5
            mouseClick(slider, slider.width - slider.rightPadding - 1, slider.height / 2)
            fuzzyCompare(slider.value, data.mirrored ? 0 : 1, 0.05)
            slider.stepSize = 0.1
            slider.value = 0.5
            slider.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Right)
            fuzzyCompare(slider.value, data.mirrored ? 0.4 : 0.6, 0.001)
            slider.LayoutMirroring.enabled = false
        }

        function test_rangeSliderDrag() {
            range.first.value = 0.2
            const handle = range.first.handle
            const c = handle.mapToItem(range, handle.width / 2, handle.height / 2)
            mouseDrag(range, c.x, c.y, -range.width, 0)
            fuzzyCompare(range.first.value, 0, 0.01)
            fuzzyCompare(range.second.value, 0.8, 0.01)
        }

        function test_spinBox_data() {
            return [
                { tag: "left to right", mirrored: false },
                { tag: "right to left", mirrored: true },
            ]
        }
        function test_spinBox(data) {
            spin.LayoutMirroring.enabled = data.mirrored
            spin.value = 2
            // The plus button sits at the end: the right, the left when mirrored.
            verify(data.mirrored ? spin.up.indicator.x < spin.down.indicator.x : spin.up.indicator.x > spin.down.indicator.x)
            mouseClick(spin.up.indicator)
            compare(spin.value, 3)
            mouseClick(spin.down.indicator)
            compare(spin.value, 2)
            spin.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Up)
            compare(spin.value, 3)
            spin.value = 5
            mouseClick(spin.up.indicator)
            compare(spin.value, 5)
            spin.LayoutMirroring.enabled = false
        }

        function test_comboBox() {
            combo.currentIndex = 0
            mouseClick(combo)
            tryCompare(combo.popup, "opened", true)
            const view = combo.popup.contentItem
            const second = view.itemAtIndex ? view.itemAtIndex(1) : view.contentItem.children[1]
            verify(second)
            mouseClick(second)
            compare(combo.currentIndex, 1)
            tryCompare(combo.popup, "visible", false)
            combo.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Down)
            compare(combo.currentIndex, 2)
            keyClick(Qt.Key_Space)
            tryCompare(combo.popup, "opened", true)
            keyClick(Qt.Key_Escape)
            tryCompare(combo.popup, "visible", false)
        }

        function test_textField() {
            field.text = ""
            mouseClick(field)
            verify(field.activeFocus)
            keyClick(Qt.Key_A)
            keyClick(Qt.Key_B)
            compare(field.text, "ab")
        }

        function test_delayButton() {
            activatedSpy.clear()
            mousePress(delay)
            tryCompare(activatedSpy, "count", 1)
            mouseRelease(delay)
            verify(delay.checked)
        }

        function test_tabBar() {
            tabs.currentIndex = 0
            mouseClick(tabs.itemAt(1))
            compare(tabs.currentIndex, 1)
        }

        function test_menuKeys() {
            triggeredSpy.clear()
            menu.popup(root, 300, 20)
            tryCompare(menu, "opened", true)
            keyClick(Qt.Key_Down)
            keyClick(Qt.Key_Down)
            compare(menu.currentIndex, 1)
            keyClick(Qt.Key_Return)
            compare(triggeredSpy.count, 1)
            tryCompare(menu, "visible", false)
        }
    }
}

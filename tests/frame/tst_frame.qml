// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtTest 1.15
// Qualified: QtQuick has an InputMethod of its own, which an unqualified name would reach.
import org.zeq.lumorana 2.19 as Lumo

TestCase {
    name: "Frame"

    SignalSpy {
        id: enabledSpy
        target: Lumo.InputMethod
        signalName: "enabledChanged"
    }

    function test_settingsFromQml() {
        compare(Lumo.Settings.isMobile, true)
        compare(Lumo.Settings.tabletMode, true)
        compare(Lumo.Settings.hasTransientTouchInput, true)
        compare(Lumo.Settings.mouseWheelScrollLines, 3)
        compare(Lumo.Settings.information.length, 3)
        compare(Lumo.Settings.information[1], "The offscreen windowing system")
        compare(Lumo.Settings.applicationWindowIcon, undefined)
        compare(Lumo.Settings.style, "Material")
    }

    function test_inputMethodWritesStayLocal() {
        compare(Lumo.InputMethod.available, false)
        compare(Lumo.InputMethod.visible, false)
        compare(Lumo.InputMethod.willShowOnActive, false)
        Lumo.InputMethod.enabled = true
        Lumo.InputMethod.enabled = true
        compare(Lumo.InputMethod.enabled, true)
        compare(enabledSpy.count, 1)
        Lumo.InputMethod.active = true
        compare(Lumo.InputMethod.active, true)
        Lumo.InputMethod.enabled = false
        Lumo.InputMethod.active = false
        compare(enabledSpy.count, 2)
    }

    function test_readOnlyState() {
        var threw = false
        try {
            Lumo.InputMethod.visible = true
        } catch (e) {
            threw = true
        }
        verify(threw)
        compare(Lumo.InputMethod.visible, false)
    }
}

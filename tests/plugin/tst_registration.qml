// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtTest 1.15
import org.zeq.lumorana 2.19 as Lumo

TestCase {
    name: "Registration"

    function test_unitsSingleton() {
        verify(Lumo.Units.gridUnit > 0)
        compare(Lumo.Units.iconSizes.large, 48)
        compare(Lumo.Units.maximumInteger, 2147483647)
    }

    function test_versionGate() {
        var placeholder = Qt.createQmlObject("import org.zeq.lumorana 2.19\nLoadingPlaceholder {}", this)
        verify(placeholder)
        placeholder.destroy()
        var threw = false
        try {
            Qt.createQmlObject("import org.zeq.lumorana 2.19\nSelectableLabel {}", this)
        } catch (e) {
            threw = true
            verify(e.qmlErrors[0].message.indexOf("SelectableLabel is not a type") >= 0, e.qmlErrors[0].message)
        }
        verify(threw)
        var label = Qt.createQmlObject("import org.zeq.lumorana 2.20\nSelectableLabel {}", this)
        compare(label.objectName, "SelectableLabel")
        label.destroy()
    }
}

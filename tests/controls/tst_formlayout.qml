// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import QtTest 1.15
import org.zeq.lumorana 2.20 as Lumo

Item {
    id: scene
    width: 500
    height: 400

    Component {
        id: formComponent
        Lumo.FormLayout {
            width: 400
            property alias first: first
            property alias second: second
            QQC2.TextField { id: first; implicitWidth: 200; Lumo.FormData.label: "Name:" }
            Rectangle { id: second; implicitWidth: 100; implicitHeight: 20; Lumo.FormData.label: "Age:" }
        }
    }

    TestCase {
        name: "FormLayout"
        when: windowShown

        function labelOf(field) {
            for (let i = 0; i < field.parent.children.length; ++i) {
                const child = field.parent.children[i]
                if (child.__formLabel === true && child.field === field) {
                    return child
                }
            }
            return null
        }
        function topOf(form, item) { return item.mapToItem(form, 0, 0).y }
        // Each label above its field, each field above the next label.
        function stacked(form) {
            const rows = [labelOf(form.first), form.first, labelOf(form.second), form.second]
            for (let i = 1; i < rows.length; ++i) {
                if (topOf(form, rows[i - 1]) + rows[i - 1].height > topOf(form, rows[i])) {
                    return false
                }
            }
            return true
        }

        function createForm() {
            const form = createTemporaryObject(formComponent, scene)
            verify(form)
            tryVerify(function() { return labelOf(form.second) !== null })
            return form
        }

        // Too narrow for labels beside their fields, the form stacks them, whether it was made
        // narrow or became narrow later.
        function test_narrowStacks_data() {
            return [ { tag: "made narrow", atCreation: true }, { tag: "narrowed later", atCreation: false } ]
        }
        function test_narrowStacks(data) {
            const form = data.atCreation ? createTemporaryObject(formComponent, scene, { width: 150 }) : createForm()
            verify(form)
            if (!data.atCreation) {
                verify(form.wideMode)
                waitForRendering(form)
                form.width = 150
            }
            compare(form.wideMode, false)
            tryVerify(function() { return stacked(form) }, 5000, "labels above their fields")
            compare(form.first.mapToItem(form, 0, 0).x, 0)
            compare(form.second.mapToItem(form, 0, 0).x, 0)
            // Wide again, labels stand beside their fields.
            form.width = 400
            verify(form.wideMode)
            tryVerify(function() { return !stacked(form) })
            const label = labelOf(form.second)
            verify(label.mapToItem(form, 0, 0).x + label.width <= form.second.mapToItem(form, 0, 0).x)
        }

        // A label or a field that grows after the form was laid out still decides whether the
        // labels fit beside the fields.
        function test_growsAfterLayout_data() {
            return [
                { tag: "label set longer", grow: function(form) { form.second.Lumo.FormData.label = "A much longer label than any other here:" } },
                { tag: "field made wider", grow: function(form) { form.second.implicitWidth = 380 } }
            ]
        }
        function test_growsAfterLayout(data) {
            const form = createForm()
            verify(form.wideMode)
            // Well after the form has placed its labels.
            waitForRendering(form)
            wait(100)
            data.grow(form)
            const label = labelOf(form.second)
            const widest = Math.max(labelOf(form.first).implicitWidth, label.implicitWidth) + Math.max(form.first.implicitWidth, form.second.implicitWidth)
            verify(widest > 400)
            tryVerify(function() { return form.implicitWidth >= widest })
            compare(form.wideMode, false)
            tryVerify(function() { return stacked(form) }, 5000, "labels above their fields")
            // Wide enough again, beside them.
            form.width = form.implicitWidth
            verify(form.wideMode)
            tryVerify(function() { return label.mapToItem(form, 0, 0).x + label.width <= form.second.mapToItem(form, 0, 0).x })
        }
    }
}

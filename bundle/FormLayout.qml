// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Layouts 1.15
import QtQuick.Controls 2.15 as QQC2
import org.zeq.lumorana 2.20 as Lumo

/*!
    \qmltype FormLayout
    \ingroup lumorana-layout
    \inqmlmodule org.zeq.lumorana
    \inherits Item
    \since 2.3
    \brief Fields with their labels, in two columns or, when narrow, one above the other.

    Put the fields of a form into a FormLayout and give each its label with the attached
    FormData::label. While the layout is wide enough for the widest label beside the widest
    field (\l wideMode), labels stand in a column before their fields, right-aligned unless
    FormData::labelAlignment says otherwise; otherwise each label stands above its field.
    An item with FormData::isSection set becomes the bold title of a section spanning both
    columns. A label's mnemonic (\c{&Name}) gives the focus to the item FormData::buddyFor
    names, and toggles it when it is checkable. Fields that do not fill their width are at
    least 14 grid units wide.

    \snippet FormLayout.qml 0

    \shots FormLayout

    \sa FormData, FlexColumn, SizeGroup, Separator, ScenePosition, {Layout}
*/
Item {
    id: root

    /*!
        \qmlproperty list<Item> FormLayout::formItems
        The fields of the form, in order; the default property, so fields are simply declared inside.
    */
    default property alias formItems: grid.data
    /*! Whether labels stand beside their fields (\c true) or above them; follows the width. */
    readonly property bool wideMode: width >= grid.wideImplicitWidth

    implicitWidth: grid.wideImplicitWidth
    implicitHeight: grid.implicitHeight

    GridLayout {
        id: grid

        // Bound rather than measured once, so labels and fields that grow later still count.
        readonly property real labelWidth: __widest(true)
        readonly property real fieldWidth: __widest(false)
        readonly property real wideImplicitWidth: labelWidth + fieldWidth + columnSpacing
        property bool relayoutPending: false

        width: root.width
        columns: root.wideMode ? 2 : 1
        rowSpacing: Lumo.Units.smallSpacing
        columnSpacing: Lumo.Units.largeSpacing

        function __widest(labels) {
            let widest = 0
            for (let i = 0; i < children.length; ++i) {
                const label = children[i]
                if (label.__formLabel !== true || !label.field || label.section) {
                    continue
                }
                widest = Math.max(widest, labels ? label.implicitWidth : label.field.implicitWidth)
            }
            return widest
        }

        onChildrenChanged: {
            if (!relayoutPending) {
                relayoutPending = true
                Qt.callLater(root.__relayout)
            }
        }
    }

    Component {
        id: labelComponent
        Lumo.Label {
            id: label
            property Item field
            readonly property bool __formLabel: true
            readonly property bool section: field !== null && field.Lumo.FormData.isSection

            // One column when narrow: a span past it would break the grid.
            Layout.columnSpan: section && root.wideMode ? 2 : 1
            Layout.alignment: section || !root.wideMode ? Qt.AlignLeft | Qt.AlignBottom
                              : (field && field.Lumo.FormData.labelAlignment !== 0 ? field.Lumo.FormData.labelAlignment : Qt.AlignRight | Qt.AlignVCenter)
            Layout.topMargin: section ? Lumo.Units.largeSpacing : 0
            visible: field !== null && field.visible && text.length > 0
            enabled: field !== null && field.Lumo.FormData.enabled
            wrapMode: Text.NoWrap
            font.weight: section ? Font.DemiBold : Font.Normal
            font.pointSize: section ? Lumo.Theme.defaultFont.pointSize * 1.15 : Lumo.Theme.defaultFont.pointSize
            Lumo.MnemonicData.enabled: !section && field !== null && field.visible
            Lumo.MnemonicData.controlType: Lumo.MnemonicData.FormLabel
            Lumo.MnemonicData.label: field ? field.Lumo.FormData.label : ""
            text: Lumo.MnemonicData.richTextLabel
            textFormat: Text.StyledText

            Shortcut {
                sequence: label.Lumo.MnemonicData.sequence
                enabled: label.Lumo.MnemonicData.enabled
                onActivated: {
                    const buddy = label.field ? label.field.Lumo.FormData.buddyFor : null
                    if (!buddy) {
                        return
                    }
                    buddy.forceActiveFocus(Qt.ShortcutFocusReason)
                    if (buddy.checkable === true && typeof buddy.toggle === "function") {
                        buddy.toggle()
                    }
                }
            }
        }
    }

    // Each field gets one label, and the grid's children are put in label, field order.
    function __relayout() {
        grid.relayoutPending = false
        const fields = []
        const labels = new Map()
        for (let i = 0; i < grid.children.length; ++i) {
            const child = grid.children[i]
            if (child.__formLabel === true) {
                if (child.field) {
                    labels.set(child.field, child)
                } else {
                    child.destroy()
                }
            } else {
                fields.push(child)
            }
        }
        const ordered = []
        for (const field of fields) {
            let label = labels.get(field)
            if (!label) {
                label = labelComponent.createObject(grid, { field: field })
            }
            labels.delete(field)
            ordered.push(label, field)
            const section = field.Lumo.FormData.isSection
            field.Layout.columnSpan = Qt.binding(function() { return field.Lumo.FormData.isSection && root.wideMode ? 2 : 1 })
            if (field.Layout.fillWidth === false && !section) {
                field.Layout.maximumWidth = Qt.binding(function() { return Math.max(field.implicitWidth, Lumo.Units.gridUnit * 14) })
            }
        }
        for (const stale of labels.values()) {
            stale.destroy()
        }
        grid.relayoutPending = true
        grid.children = ordered
        grid.relayoutPending = false
    }

    Component.onCompleted: __relayout()
}

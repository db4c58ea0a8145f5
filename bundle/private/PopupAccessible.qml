// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQml 2.15

// What a screen reader meets for a popup: the popup's own item (its content's parent), which Qt
// reports as an unnamed dialog. Naming that item, rather than an item inside it, keeps one
// dialog per popup, named after its title.
QtObject {
    id: root

    property QtObject popup
    property int role: Accessible.Dialog
    property string name
    property string description
    // Whether the popup's item stays out of the tree, its content standing for it.
    property bool ignored: false

    readonly property Item __popupItem: popup && popup.contentItem ? popup.contentItem.parent : null

    property Binding __role: Binding {
        target: root.__popupItem
        property: "Accessible.role"
        value: root.role
        restoreMode: Binding.RestoreBindingOrValue
    }
    property Binding __name: Binding {
        target: root.__popupItem
        property: "Accessible.name"
        value: root.name
        restoreMode: Binding.RestoreBindingOrValue
    }
    property Binding __ignored: Binding {
        target: root.__popupItem
        property: "Accessible.ignored"
        value: root.ignored
        restoreMode: Binding.RestoreBindingOrValue
    }
    property Binding __description: Binding {
        target: root.__popupItem
        property: "Accessible.description"
        value: root.description
        restoreMode: Binding.RestoreBindingOrValue
    }
}

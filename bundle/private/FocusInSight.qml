// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15

// Keeps the item that takes the keyboard focus in sight: each flickable it lies in scrolls just
// enough to show it, innermost first, as Tab and the arrow keys move through a page.
QtObject {
    id: root

    property QtObject window

    property Connections __connections: Connections {
        target: root.window
        function onActiveFocusItemChanged() {
            const item = root.window ? root.window.activeFocusItem : null
            // A focus given by a click or a tap is already where the pointer is.
            if (item && item.focusReason !== Qt.MouseFocusReason) {
                root.__show(item)
            }
        }
    }

    function __show(item) {
        for (let view = item.parent; view; view = view.parent) {
            if (view.contentY === undefined || view.contentItem === undefined || view.contentHeight === undefined) {
                continue
            }
            const top = item.mapToItem(view, 0, 0).y
            const bottom = top + item.height
            const room = view.height - view.topMargin - view.bottomMargin
            if (item.height > room || !view.interactive) {
                continue
            }
            if (top < 0) {
                view.contentY += top
            } else if (bottom > view.height) {
                view.contentY += bottom - view.height
            }
        }
    }
}

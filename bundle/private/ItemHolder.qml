// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15

// Shows one item as its own child, as large as itself, and takes its implicit size from it. A
// plain child rather than a control's content item: a control hides the item it lets go, so an
// item given again after another would stay hidden.
Item {
    id: holder

    property Item item: null

    implicitWidth: item ? item.implicitWidth : 0
    implicitHeight: item ? item.implicitHeight : 0
    children: item ? [item] : []
    Binding { target: holder.item; property: "width"; value: holder.width }
    Binding { target: holder.item; property: "height"; value: holder.height }
}

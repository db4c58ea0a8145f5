// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import org.zeq.lumorana 2.20 as Lumo
import "private" as Private

/*!
    \qmltype CheckableListItem
    \ingroup lumorana-lists
    \inqmlmodule org.zeq.lumorana
    \inherits BasicListItem
    \since 2.14
    \brief A list row with a check box that toggles when the row is clicked, tapped or given Space.

    \c checked is the row's state. Bind it to your model and write the new state back in
    \c onToggled: the row changes it from inside, which keeps your binding.

    \snippet CheckableListItem.qml 0

    \shots CheckableListItem

    \sa AbstractListItem, BasicListItem, SwipeListItem, SwipeListItem2, ListItemDragHandle,
        ListSectionHeader, DelegateRecycler, {Lists}
*/
Lumo.BasicListItem {
    id: root

    checkable: true
    __showCheckedBackground: false

    Accessible.role: Accessible.CheckBox
    Accessible.checkable: true
    Accessible.checked: checked
    Accessible.onToggleAction: __accessibleClick()

    leading: Private.CheckIndicator {
        checked: root.checked
        down: root.down
        // Qt reports a delegate as a list item whatever it declares; the box is the check box.
        Accessible.role: Accessible.CheckBox
        Accessible.name: root.label
        Accessible.description: root.subtitle
        Accessible.checkable: true
        Accessible.checked: root.checked
        Accessible.onToggleAction: root.toggle()
        Accessible.onPressAction: root.toggle()
    }
}

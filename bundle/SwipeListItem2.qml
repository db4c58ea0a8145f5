// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import org.zeq.lumorana 2.20 as Lumo
import "private" as Private

/*!
    \qmltype SwipeListItem2
    \ingroup lumorana-lists
    \inqmlmodule org.zeq.lumorana
    \since 2.11
    \brief A rounded list row whose actions show on hover and behind a swipe, named under their icons.

    A \c T.SwipeDelegate with \c actions. On a desktop the actions are icon buttons at the end of
    the row, shown while it is hovered or has the focus; the text has the whole row while they are hidden. On a touch screen (tablet mode, or a
    touch screen in use) a horizontal swipe, or the handle at the row's end, reveals them
    behind the content, inside the row. Triggering an action or Escape closes the swipe. Sides the application gives to
    \c swipe (\c left, \c right or \c behind, at creation or later) stay its own: the row then
    leaves the swipe to them and shows its actions as buttons at its end. The same behaviour as SwipeListItem in a lighter look: rows are inset and rounded without separators, and a swipe reveals each action with its name.

    \snippet SwipeListItem2.qml 0

    \shots SwipeListItem2

    \sa AbstractListItem, BasicListItem, CheckableListItem, SwipeListItem, ListItemDragHandle,
        ListSectionHeader, DelegateRecycler, {Lists}
*/
Private.SwipeRow {
    __look: 1
}

import QtQuick 2.15
import org.zeq.lumorana 2.20 as Lumo
import "private" as Private

/*!
    \qmltype SwipeListItem
    \inqmlmodule org.zeq.lumorana
    \since 2.0
    \brief A list row whose actions show on hover on a desktop and behind a swipe on a touch screen.

    A \c T.SwipeDelegate with \c actions. On a desktop the actions are icon buttons at the end of
    the row, shown while it is hovered or has the focus. On a touch screen (tablet mode, or a
    touch screen in use) a horizontal swipe, or the handle at the row's end, reveals them
    behind the content. Triggering an action closes the swipe. Rows are flat, with a separator; a swipe reveals the actions as icon buttons.

    \qmlproperty list<Action> SwipeListItem::actions
    The actions of the row; hidden actions (\c{visible: false}) are left out.

    \qmlproperty bool SwipeListItem::alwaysVisibleActions
    Shows the actions as buttons at all times, on desktops and touch screens alike.

    \qmlproperty bool SwipeListItem::actionsVisible
    Whether the actions are on screen now, as buttons or revealed by a swipe.

    \qmlproperty bool SwipeListItem::separatorVisible
    Whether a thin line is drawn under the row.

    \qmlproperty bool SwipeListItem::alternatingBackground
    Whether odd rows of a view use the alternate background colour.

    \qmlproperty color SwipeListItem::activeTextColor
    \qmlproperty color SwipeListItem::activeBackgroundColor
    The colours of a highlighted or pressed row.

    \qmlproperty color SwipeListItem::textColor
    The text colour the content should use in the row's current state.

    \snippet SwipeListItem.qml 0
*/
Private.SwipeRow {
    __look: 0
}

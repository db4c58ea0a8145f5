// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import org.zeq.lumorana 2.20 as Lumo
import "private" as Private

/*!
    \qmltype ListItemDragHandle
    \ingroup lumorana-lists
    \inqmlmodule org.zeq.lumorana
    \since 2.5
    \brief A grip in a list row that reorders the rows of its view by dragging.

    Put it in a delegate of a ListView and set \c listItem to the delegate and \c listView to the
    view. While the grip is dragged with a mouse or a finger, the row follows the pointer and
    \c moveRequested(oldIndex, newIndex) is emitted each time it passes another row: move the
    row in your model there. \c dropped() is emitted when the grip is let go. Near the top and
    bottom edges of the view, the view scrolls by itself. From the keyboard, Tab to the handle
    and press Up or Down to move the row one place.

    \snippet ListItemDragHandle.qml 0

    \shots ListItemDragHandle

    \sa AbstractListItem, BasicListItem, CheckableListItem, SwipeListItem, SwipeListItem2,
        ListSectionHeader, DelegateRecycler, {Lists}
*/
Item {
    id: root

    /*! The row the handle moves: usually the delegate it sits in. */
    property Item listItem
    /*! The view whose rows are reordered. */
    property ListView listView
    /*! Whether the handle is being dragged now. */
    readonly property bool dragging: __dragging

    /*! Move the row at \c oldIndex to \c newIndex in the model. */
    signal moveRequested(int oldIndex, int newIndex)
    /*! The handle was let go; the row is in its final place. */
    signal dropped()

    property bool __dragging: false
    // The row's index as the handle knows it: where it was pressed, then each requested move.
    property int __index: -1
    // Pointer position in the view, and where on the row it took hold, in view content coordinates.
    property real __viewY: 0
    property real __grabOffset: 0
    readonly property real __edge: Lumo.Units.gridUnit * 2

    implicitWidth: Lumo.Units.iconSizes.smallMedium
    implicitHeight: Lumo.Units.iconSizes.smallMedium
    // From the keyboard: Tab to the handle, then Up and Down move the row one place.
    activeFocusOnTab: true

    // Qt has no role a reader knows for a grip: the handle is a button that, pressed, takes the
    // focus for Up and Down, and its actions move the row as well.
    Accessible.role: Accessible.Button
    Accessible.name: {
        const shown = !listItem ? "" : listItem.label !== undefined ? listItem.label : listItem.text || ""
        return shown.length > 0 ? qsTr("Move %1").arg(shown) : qsTr("Move")
    }
    Accessible.description: qsTr("Up and Down move the row")
    Accessible.onPressAction: forceActiveFocus(Qt.OtherFocusReason)
    Accessible.onDecreaseAction: __step(-1)
    Accessible.onIncreaseAction: __step(1)

    /*! \internal Takes hold of the row at view position viewY. */
    function __press(viewY) {
        if (!listItem || !listView) {
            return
        }
        const contentY = viewY + listView.contentY
        __index = listView.indexAt(listItem.x + 1, listItem.y + 1)
        if (__index < 0) {
            return
        }
        __viewY = viewY
        __grabOffset = contentY - listItem.y
        __dragging = true
        listItem.z = 2
        listItem.transform = [follow]
        if (listItem.__lifted !== undefined) {
            listItem.__lifted = true
        }
    }

    /*! \internal Moves the held row with the pointer at view position viewY. */
    function __move(viewY) {
        if (!__dragging) {
            return
        }
        __viewY = viewY
        const y = Math.max(0, Math.min(listView.height - 1, viewY)) + listView.contentY
        const target = listView.indexAt(listItem.x + 1, y)
        if (target >= 0 && target !== __index) {
            const from = __index
            __index = target
            moveRequested(from, target)
            // The next pointer move may come before the view's own relayout.
            listView.forceLayout()
        }
    }

    /*! \internal Lets the row go. */
    function __release() {
        if (!__dragging) {
            return
        }
        __dragging = false
        if (listItem) {
            listItem.transform = []
            listItem.z = 0
            if (listItem.__lifted !== undefined) {
                listItem.__lifted = false
            }
        }
        dropped()
    }

    /*! \internal Moves the row one place up (-1) or down (1) from the keyboard. */
    function __step(direction) {
        if (!listItem || !listView || __dragging) {
            return
        }
        const from = listView.indexAt(listItem.x + 1, listItem.y + 1)
        const to = from + direction
        if (from < 0 || to < 0 || to >= listView.count) {
            return
        }
        moveRequested(from, to)
        listView.forceLayout()
        listView.positionViewAtIndex(to, ListView.Contain)
        // The view hands its focus to its current row when rows move; the handle keeps it.
        forceActiveFocus()
        dropped()
    }

    Keys.onUpPressed: __step(-1)
    Keys.onDownPressed: __step(1)

    Rectangle {
        anchors.fill: parent
        visible: root.activeFocus
        color: "transparent"
        radius: Lumo.Units.smallSpacing
        border.width: 1
        border.color: Lumo.Theme.focusColor
    }

    Translate {
        id: follow
        // The row stays under the pointer between its whole-row moves.
        y: root.__dragging && root.listItem && root.listView
           ? root.__viewY + root.listView.contentY - root.__grabOffset - root.listItem.y : 0
    }

    // A grip of three lines.
    Column {
        anchors.centerIn: parent
        spacing: Math.max(2, Math.round(root.height / 8))
        Repeater {
            model: 3
            Rectangle {
                width: Math.round(root.width * 0.6)
                height: Math.max(1, Math.round(root.height / 12))
                radius: height / 2
                color: root.__dragging ? Lumo.Theme.highlightColor : Private.Style.strongBorderColor(Lumo.Theme)
            }
        }
    }

    MouseArea {
        id: area
        anchors.fill: parent
        // The view must not take a drag of the handle for a flick.
        preventStealing: true
        cursorShape: root.__dragging ? Qt.ClosedHandCursor : Qt.OpenHandCursor
        onPressed: mouse => root.__press(mapToItem(root.listView, mouse.x, mouse.y).y)
        onPositionChanged: mouse => root.__move(mapToItem(root.listView, mouse.x, mouse.y).y)
        onReleased: root.__release()
        onCanceled: root.__release()
    }

    // Scrolls the view while the pointer rests near one of its edges.
    Timer {
        interval: 16
        repeat: true
        running: root.__dragging && root.listView !== null
                 && (root.__viewY < root.__edge || root.__viewY > root.listView.height - root.__edge)
        onTriggered: {
            const view = root.listView
            const step = Lumo.Units.gridUnit / 2 * (root.__viewY < root.__edge ? -1 : 1)
            const top = view.originY
            const bottom = view.originY + Math.max(0, view.contentHeight - view.height)
            const next = Math.max(top, Math.min(bottom, view.contentY + step))
            if (next !== view.contentY) {
                view.contentY = next
                root.__move(root.__viewY)
            }
        }
    }

    Component.onDestruction: __release()
}

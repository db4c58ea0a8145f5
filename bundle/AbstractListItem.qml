// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import org.zeq.lumorana 2.20 as Lumo
import "private" as Private

/*!
    \qmltype AbstractListItem
    \ingroup lumorana-lists
    \inqmlmodule org.zeq.lumorana
    \since 2.0
    \brief The base of every list row: a themed background, a separator and touch-sized padding.

    An item delegate whose background follows the View colour set: it tints on hover, when
    pressed, when checked and when highlighted, and can alternate with its neighbours. Put any
    content in \c contentItem; read \c activeTextColor for text that must stay legible on the
    highlighted background. Rows are taller when the device is in tablet mode.

    \snippet AbstractListItem.qml 0

    \shots AbstractListItem

    \sa BasicListItem, CheckableListItem, SwipeListItem, SwipeListItem2, ListItemDragHandle,
        ListSectionHeader, DelegateRecycler, {Lists}
*/
T.ItemDelegate {
    id: root

    /*! Whether a thin line is drawn under the row. Hidden on highlighted rows. */
    property bool separatorVisible: true
    /*! Whether odd rows of a view are drawn in the alternate background colour. */
    property bool alternatingBackground: false
    /*! The colour of text on the highlighted or pressed background. */
    property color activeTextColor: Lumo.Theme.highlightedTextColor
    /*! The background of the highlighted or pressed row. */
    property color activeBackgroundColor: Lumo.Theme.highlightColor
    /*! The text colour the content should use in the row's current state. */
    readonly property color textColor: __active ? activeTextColor : Lumo.Theme.textColor

    /*! \internal Whether the row shows its pressed or highlighted look. */
    readonly property bool __active: highlighted || down
    /*! \internal Rows whose check state is shown by a check box do not tint when checked. */
    property bool __showCheckedBackground: true
    /*! \internal Raised while a drag handle carries the row. */
    property bool __lifted: false
    /*! \internal The row's index in its view, when it is a delegate. */
    readonly property int __rowIndex: typeof index === "number" ? index : -1
    /*! \internal The list view the row is a delegate of, if any. */
    readonly property Item __view: ListView.view ? ListView.view : null

    // The focused row is the view's current one, and in sight. A row inside a recycler is no
    // delegate itself; its view is found above it.
    onActiveFocusChanged: {
        const view = __view ? __view : __enclosingView()
        // A click leaves the view's current row to the application, as it always did.
        if (!activeFocus || !view || __rowIndex < 0 || focusReason === Qt.MouseFocusReason) {
            return
        }
        if (view.currentIndex !== __rowIndex) {
            view.currentIndex = __rowIndex
        }
        view.positionViewAtIndex(__rowIndex, ListView.Contain)
    }
    /*! \internal */
    function __enclosingView() {
        // The row, its recycler, the view's content item, the view.
        let item = parent
        for (let step = 0; item && step < 3; ++step, item = item.parent) {
            if (item.positionViewAtIndex !== undefined && item.currentIndex !== undefined) {
                return item
            }
        }
        return null
    }
    on__ViewChanged: {
        if (__view && !__view.activeFocusOnTab) {
            __view.activeFocusOnTab = true
        }
    }

    Lumo.Theme.colorSet: Lumo.Theme.View

    hoverEnabled: true
    padding: Lumo.Units.smallSpacing * 2
    leftPadding: Lumo.Units.largeSpacing
    rightPadding: Lumo.Units.largeSpacing
    spacing: Lumo.Units.largeSpacing
    // In a view the list is one Tab stop and the arrow keys move between its rows (the view's
    // current row has the focus); a row alone is a Tab stop of its own.
    focusPolicy: __view ? Qt.ClickFocus : Qt.StrongFocus
    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    // A finger needs a taller target than a pointer.
    implicitHeight: Math.max(Private.Style.rowHeight,
                             implicitContentHeight + topPadding + bottomPadding)

    Accessible.role: Accessible.ListItem
    Accessible.name: text
    // A screen reader's activate command does what a click does.
    Accessible.onPressAction: __accessibleClick()

    /*! \internal */
    function __accessibleClick() {
        if (checkable) {
            toggle()
            toggled()
        }
        clicked()
    }

    contentItem: Lumo.Label {
        text: root.text
        textFormat: Text.PlainText
        color: root.textColor
        elide: Text.ElideRight
        wrapMode: Text.NoWrap
        verticalAlignment: Text.AlignVCenter
    }

    background: Rectangle {
        color: root.__active ? root.activeBackgroundColor
             : root.checked && root.__showCheckedBackground ? Private.Style.checkedBackground(Lumo.Theme)
             : root.hovered ? Private.Style.hoverBackground(Lumo.Theme)
             : root.alternatingBackground && root.__rowIndex % 2 === 1 ? Lumo.Theme.alternateBackgroundColor
             : Lumo.Theme.backgroundColor
        // A row the arrow keys reach takes the focus from its view, not from Tab: it shows it too.
        border.width: root.visualFocus || (root.activeFocus && root.focusReason !== Qt.MouseFocusReason) ? 1 : 0
        border.color: Lumo.Theme.focusColor
        // Only a carried row pays for a shadow.
        Loader {
            anchors.fill: parent
            z: -1
            active: root.__lifted
            sourceComponent: Lumo.ShadowedRectangle {
                color: Lumo.Theme.backgroundColor
                shadow.size: Private.Style.shadowSize(Private.Style.drawerElevation)
                shadow.yOffset: Private.Style.shadowYOffset(Private.Style.drawerElevation)
                shadow.color: Private.Style.shadowColor(Private.Style.drawerElevation)
            }
        }
        Lumo.Separator {
            visible: root.separatorVisible && !root.__active && !root.__lifted
            anchors {
                left: parent ? parent.left : undefined
                right: parent ? parent.right : undefined
                bottom: parent ? parent.bottom : undefined
                leftMargin: root.leftPadding
                rightMargin: root.rightPadding
            }
        }
    }
}

// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Layouts 1.15
import org.zeq.lumorana 2.20 as Lumo

/*!
    \qmltype BasicListItem
    \ingroup lumorana-lists
    \inqmlmodule org.zeq.lumorana
    \inherits AbstractListItem
    \since 2.0
    \brief A list row with an icon, a label, an optional subtitle and optional items at its ends.

    The common row of a list: set \c label (or \c text), \c subtitle and \c icon.name or
    \c icon.source. \c leading and \c trailing take any item, such as a check box or a button,
    shown before the icon and after the text. In a list, give the row the view's width.

    \snippet BasicListItem.qml 0

    \shots BasicListItem

    \sa AbstractListItem, CheckableListItem, SwipeListItem, SwipeListItem2, ListItemDragHandle,
        ListSectionHeader, DelegateRecycler, {Lists}
*/
Lumo.AbstractListItem {
    id: root

    /*! The main line. Follows \c text unless set. */
    property string label: text
    /*! A second, smaller line under the label; hidden when empty. The label and the
        subtitle are shown as plain text, markup included. */
    property string subtitle
    /*! The icon: \c icon.name when set, else \c icon.source. */
    property var iconSource: icon.name.length > 0 ? icon.name : icon.source
    /*! The icon's edge; larger when there is a subtitle. */
    property int iconSize: subtitle.length > 0 || reserveSpaceForSubtitle ? Lumo.Units.iconSizes.medium : Lumo.Units.iconSizes.smallMedium
    /*! An item shown before the icon, such as a check box. */
    property Item leading
    /*! An item shown after the text, such as a button or a badge. */
    property Item trailing
    /*! Whether the label is bold. */
    property bool bold: false
    /*! Keeps the icon's room empty when there is no icon, so rows with and without icons align. */
    property bool reserveSpaceForIcon: false
    /*! Keeps the subtitle's room when the subtitle is empty, so all rows are equally tall. */
    property bool reserveSpaceForSubtitle: false

    /*! \internal */
    readonly property bool __hasIcon: iconSource !== undefined && iconSource !== null && iconSource.toString().length > 0

    Accessible.name: label
    Accessible.description: subtitle

    contentItem: RowLayout {
        spacing: root.spacing
        LayoutMirroring.enabled: root.mirrored

        Item {
            id: leadingSlot
            visible: root.leading !== null
            implicitWidth: root.leading ? root.leading.implicitWidth : 0
            implicitHeight: root.leading ? root.leading.implicitHeight : 0
            Layout.alignment: Qt.AlignVCenter
            children: root.leading ? [root.leading] : []
        }
        Lumo.Icon {
            // An icon size of nothing or less (an out-of-range number becomes the smallest int
            // on Qt 5) leaves no room, not even the spacing beside it.
            visible: root.iconSize > 0 && (root.__hasIcon || root.reserveSpaceForIcon)
            source: root.__hasIcon ? root.iconSource : ""
            implicitWidth: root.iconSize
            implicitHeight: root.iconSize
            Layout.alignment: Qt.AlignVCenter
            selected: root.__active
            color: root.icon.color
        }
        ColumnLayout {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            spacing: 0
            Lumo.Label {
                Layout.fillWidth: true
                text: root.label
                textFormat: Text.PlainText
                color: root.textColor
                font.weight: root.bold ? Font.Bold : Font.Normal
                elide: Text.ElideRight
                wrapMode: Text.NoWrap
                maximumLineCount: 1
            }
            Lumo.Label {
                Layout.fillWidth: true
                visible: text.length > 0 || root.reserveSpaceForSubtitle
                text: root.subtitle
                textFormat: Text.PlainText
                color: root.textColor
                // Faded less on the accent, where it would fall under 4.5:1.
                opacity: root.__active ? 0.9 : 0.7
                font: Lumo.Theme.smallFont
                elide: Text.ElideRight
                wrapMode: Text.NoWrap
                maximumLineCount: 1
            }
        }
        Item {
            id: trailingSlot
            visible: root.trailing !== null
            implicitWidth: root.trailing ? root.trailing.implicitWidth : 0
            implicitHeight: root.trailing ? root.trailing.implicitHeight : 0
            Layout.alignment: Qt.AlignVCenter
            children: root.trailing ? [root.trailing] : []
        }
    }

    // The slots hold the given items; these keep them centred in their slot.
    Binding { target: root.leading; property: "y"; value: root.leading ? (leadingSlot.height - root.leading.height) / 2 : 0 }
    Binding { target: root.trailing; property: "y"; value: root.trailing ? (trailingSlot.height - root.trailing.height) / 2 : 0 }
}

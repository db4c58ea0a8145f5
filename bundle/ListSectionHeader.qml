// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Layouts 1.15
import QtQuick.Templates 2.15 as T
import org.zeq.lumorana 2.20 as Lumo

/*!
    \qmltype ListSectionHeader
    \ingroup lumorana-lists
    \inqmlmodule org.zeq.lumorana
    \inherits Control
    \since 2.10
    \brief The title of a group of list rows, with a line running to the end of the row.

    Use it as the \c section.delegate of a ListView, or between rows of a column. Inside a
    ListView it takes the view's width; the title is a level 4 Heading in the theme's active
    text colour, followed by a strong Separator.

    \snippet ListSectionHeader.qml 0

    \shots ListSectionHeader

    \sa AbstractListItem, BasicListItem, CheckableListItem, SwipeListItem, SwipeListItem2,
        ListItemDragHandle, DelegateRecycler, {Lists}
*/
T.Control {
    id: root

    /*! The title of the section. */
    property string label
    /*!
        \qmlproperty string ListSectionHeader::text
        The same as \l label.
    */
    property alias text: root.label

    Lumo.Theme.colorSet: Lumo.Theme.View
    topPadding: Lumo.Units.largeSpacing
    bottomPadding: Lumo.Units.smallSpacing
    leftPadding: Lumo.Units.largeSpacing
    rightPadding: Lumo.Units.largeSpacing
    width: ListView.view ? ListView.view.width : implicitWidth
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding

    background: Rectangle {
        color: Lumo.Theme.backgroundColor
    }

    contentItem: RowLayout {
        spacing: Lumo.Units.largeSpacing
        LayoutMirroring.enabled: root.mirrored
        Lumo.Heading {
            level: 4
            text: root.label
            wrapMode: Text.NoWrap
            color: Lumo.Theme.activeTextColor
        }
        Lumo.Separator {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            strong: true
        }
    }
}

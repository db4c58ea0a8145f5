// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import org.zeq.lumorana 2.20 as Lumo
import "private" as Private

/*!
    \qmltype ApplicationItem
    \ingroup lumorana-application
    \inqmlmodule org.zeq.lumorana
    \inherits AbstractApplicationItem
    \since 2.1
    \brief ApplicationWindow as an item: a PageRow with drawers, inside another scene.

    \snippet ApplicationItem.qml 0

    \shots ApplicationItem

    \sa ApplicationWindow, AbstractApplicationWindow, AbstractApplicationItem, RouterWindow,
        Settings, {Applications and windows}
*/
Lumo.AbstractApplicationItem {
    id: root

    /*!
        \qmlproperty PageRow ApplicationItem::pageStack
        The PageRow holding the pages.
    */
    readonly property alias pageStack: row

    /*!
        \qmlproperty var ApplicationItem::initialPage
        A page, a component or a file URL the page row starts with.
    */
    property alias initialPage: row.initialPage

    Lumo.PageRow {
        id: row
        anchors {
            fill: parent
            leftMargin: root.__leftPush
            rightMargin: root.__rightPush
        }
        focus: true
    }
}

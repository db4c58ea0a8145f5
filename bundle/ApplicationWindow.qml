// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import org.zeq.lumorana 2.20 as Lumo
import "private" as Private

/*!
    \qmltype ApplicationWindow
    \ingroup lumorana-application
    \inqmlmodule org.zeq.lumorana
    \inherits AbstractApplicationWindow
    \since 2.0
    \brief The usual application window: a PageRow as page stack, with drawers and header.

    The window's content is a PageRow, \c pageStack, that fills it beside a docked global
    drawer. Set \c initialPage, push pages on \c pageStack, and give the window a GlobalDrawer
    and a ContextDrawer; the row's own header shows titles, actions and the back button.

    \snippet ApplicationWindow.qml 0

    \shots ApplicationWindow

    \sa ApplicationItem, AbstractApplicationWindow, AbstractApplicationItem, RouterWindow, Settings,
        {Applications and windows}
*/
Lumo.AbstractApplicationWindow {
    id: root

    /*!
        \qmlproperty PageRow ApplicationWindow::pageStack
        The PageRow holding the pages.
    */
    readonly property alias pageStack: row

    /*!
        \qmlproperty var ApplicationWindow::initialPage
        A page, a component or a file URL the page row starts with.
    */
    property alias initialPage: row.initialPage

    Lumo.PageRow {
        id: row
        anchors {
            fill: parent
            leftMargin: root.__leftPush
            rightMargin: root.__rightPush
            bottomMargin: root.__notificationRoom
        }
        // No focus of its own: an item of the application declared with focus keeps it, and
        // otherwise the row gives the focus to the page it shows.
    }
}

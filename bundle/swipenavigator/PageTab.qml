// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Layouts 1.15
import QtQuick.Controls 2.15 as QQC2
import org.zeq.lumorana 2.20 as Lumo

/*!
    \qmltype PageTab
    \ingroup lumorana-pages
    \inqmlmodule org.zeq.lumorana
    \since 2.17
    \brief One page of a SwipeNavigator together with what its tab shows.

    Wrap a page in a PageTab to give its tab a title, an icon, a badge when the page
    \l needsAttention, or a \l progress bar. The wrapped item fills the PageTab. A plain page
    given to a SwipeNavigator without a PageTab is shown with its own \c title.

    \snippet PageTab.qml 0

    \shots PageTab

    \sa Page, ScrollablePage, PageRow, ColumnView, PagePool, PagePoolAction, PageRouter, PageRoute,
        PageRouterAttached, PreloadRouteGroup, SwipeNavigator, TabViewLayout, {Pages and navigation}
*/
Item {
    id: root

    /*!
        The text of the tab.
    */
    property string title

    /*!
        \qmlproperty icon PageTab::icon
        The icon of the tab, set as on a button: \c icon.name, \c icon.source, \c icon.color.
    */
    property alias icon: iconHolder.icon

    /*!
        Marks the tab with a badge, for a page that waits for the user.
    */
    property bool needsAttention: false

    /*!
        How far work on this page has come, from 0 to 1, drawn as a bar along the tab; a
        negative value (the default) shows none.
    */
    property real progress: -1

    /*!
        \qmlproperty list<Object> PageTab::content
        The page shown; it fills the PageTab.
    */
    default property alias content: holder.data

    Accessible.role: Accessible.Pane
    Accessible.name: title
    Accessible.description: needsAttention ? qsTr("Needs attention") : ""

    QQC2.Action {
        id: iconHolder
    }

    // A layout sizes its child to itself, so the page needs no anchors of its own.
    StackLayout {
        id: holder
        anchors.fill: parent
    }
}

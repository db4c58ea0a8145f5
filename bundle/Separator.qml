// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import org.zeq.lumorana 2.20 as Lumo
import "private" as Private

/*!
    \qmltype Separator
    \ingroup lumorana-layout
    \inqmlmodule org.zeq.lumorana
    \inherits Rectangle
    \since 2.0
    \brief A thin line between rows or groups of content.

    A separator is one pixel wide and high by default; stretch it in the direction it runs
    (anchors or \c{Layout.fillWidth}). Its colour is the theme's text colour faded into the
    background, so it stays visible on every colour set. The column view places separators
    between its columns by itself.

    \snippet Separator.qml 0

    \shots Separator

    \sa FormLayout, FormData, FlexColumn, SizeGroup, ScenePosition, {Layout}
*/
Rectangle {
    id: root

    /*!
        Whether the line is stronger, for separating groups rather than rows. The
        default is \c false.
    */
    property bool strong: false

    implicitWidth: 1
    implicitHeight: 1
    color: Private.Style.separatorColor(Lumo.Theme, strong)
}

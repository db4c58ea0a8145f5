// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import org.zeq.lumorana 2.20 as Lumo

/*!
    \qmltype CardsGridView
    \ingroup lumorana-cards
    \inqmlmodule org.zeq.lumorana
    \since 2.4
    \brief A grid view of cards whose columns follow its width.

    As many columns as fit at \c minimumColumnWidth are used, up to \c maximumColumns; a
    column is at most \c maximumColumnWidth wide and the columns are centred in the view.
    Make each delegate \c cellWidth - \c spacing wide (the \c cardWidth property) and it sits in
    the middle of its cell.

    \snippet CardsGridView.qml 0

    \shots CardsGridView

    \sa AbstractCard, Card, CardsLayout, CardsListView, {Cards}
*/
GridView {
    id: root

    /*! The most columns the view uses. */
    property int maximumColumns: 4
    /*! A column is never narrower than this; fewer columns are used instead. */
    property real minimumColumnWidth: Lumo.Units.gridUnit * 12
    /*! A column is never wider than this; the columns are centred instead. */
    property real maximumColumnWidth: Lumo.Units.gridUnit * 20
    /*! The room between cards and around them. */
    property real spacing: Lumo.Units.largeSpacing * 2
    /*! The number of columns shown now. */
    readonly property int columns: Math.max(1, Math.min(maximumColumns, Math.floor(Math.max(0, width - spacing) / minimumColumnWidth)))
    /*! The width a card should have to sit in its cell with \c spacing around it. */
    readonly property real cardWidth: cellWidth - spacing

    // The cells keep to their maximum width and what is left goes to both sides alike. The view
    // fits as many columns as the room between the margins holds, so the margins are whole pixels
    // and leave exactly `columns` cells; half the spacing moves to the left for each card to sit
    // in the middle of its cell.
    readonly property real __sideRoom: Math.floor(Math.max(0, width - columns * cellWidth) / 2)
    cellWidth: Math.max(1, Math.floor(Math.min(maximumColumnWidth, Math.max(0, width - spacing) / columns)))
    cellHeight: Lumo.Units.gridUnit * 16
    leftMargin: __sideRoom + spacing / 2
    rightMargin: Math.max(0, __sideRoom - spacing / 2)
    topMargin: spacing / 2
    bottomMargin: spacing / 2
    clip: true
    boundsBehavior: Flickable.StopAtBounds

    QQC2.ScrollBar.vertical: QQC2.ScrollBar {}
}

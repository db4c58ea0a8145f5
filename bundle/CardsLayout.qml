// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Layouts 1.15
import org.zeq.lumorana 2.20 as Lumo

/*!
    \qmltype CardsLayout
    \ingroup lumorana-cards
    \inqmlmodule org.zeq.lumorana
    \since 2.4
    \brief A grid of cards whose column count follows its width.

    Put cards in it as children. As many columns as fit at \c minimumColumnWidth are used, up to
    \c maximumColumns; cards keep to \c maximumColumnWidth and are as wide as their column.
    When only one column fits, each card turns to its horizontal variant, with its banner at the
    start. Give the layout a width (for instance \c{Layout.fillWidth: true}).

    \snippet CardsLayout.qml 0

    \shots CardsLayout

    \sa AbstractCard, Card, CardsListView, CardsGridView, {Cards}
*/
GridLayout {
    id: root

    /*! The most columns the layout uses. */
    property int maximumColumns: 4
    /*! A column is never narrower than this; fewer columns are used instead. */
    property real minimumColumnWidth: Lumo.Units.gridUnit * 16
    /*! Cards are never wider than this when there is more than one column. */
    property real maximumColumnWidth: Lumo.Units.gridUnit * 24

    /*! \internal Cards look for this on their parent. */
    readonly property bool __isCardsLayout: true

    columns: Math.max(1, Math.min(maximumColumns, Math.floor((width + columnSpacing) / (minimumColumnWidth + columnSpacing))))
    rowSpacing: Lumo.Units.largeSpacing * 2
    columnSpacing: Lumo.Units.largeSpacing * 2
}

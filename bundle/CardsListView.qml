// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import org.zeq.lumorana 2.20 as Lumo

/*!
    \qmltype CardsListView
    \ingroup lumorana-cards
    \inqmlmodule org.zeq.lumorana
    \since 2.4
    \brief A list view of cards, one above the other, with spacing and margins between them.

    The cards stand \c spacing apart and keep a margin to the view's edges; on wide screens they
    are at most \c maximumCardWidth wide and centred. Give each delegate the width \c cardWidth.

    \snippet CardsListView.qml 0

    \shots CardsListView

    \sa AbstractCard, Card, CardsLayout, CardsGridView, {Cards}
*/
ListView {
    id: root

    /*! Cards are never wider than this; the list is centred instead. */
    property real maximumCardWidth: Lumo.Units.gridUnit * 40
    /*! The width a card should have. */
    readonly property real cardWidth: Math.max(0, Math.min(maximumCardWidth, width - 2 * Lumo.Units.largeSpacing * 2))

    spacing: Lumo.Units.largeSpacing * 2
    leftMargin: Math.max(Lumo.Units.largeSpacing * 2, (width - cardWidth) / 2)
    rightMargin: leftMargin
    topMargin: Lumo.Units.largeSpacing * 2
    bottomMargin: Lumo.Units.largeSpacing * 2
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    flickableDirection: Flickable.VerticalFlick
    // A vertical list places its side margin once; when it changes with the width, the
    // content moves with it.
    onLeftMarginChanged: if (orientation === ListView.Vertical) contentX = -leftMargin

    QQC2.ScrollBar.vertical: QQC2.ScrollBar {}
}

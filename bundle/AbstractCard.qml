// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Layouts 1.15
import QtQuick.Templates 2.15 as T
import org.zeq.lumorana 2.20 as Lumo
import "private" as Private

/*!
    \qmltype AbstractCard
    \ingroup lumorana-cards
    \inqmlmodule org.zeq.lumorana
    \since 2.4
    \brief A raised surface with an optional header, content stacked in a column and an optional footer.

    The children of the card are laid out in a column (use \c Layout attached properties on
    them). \c header and \c footer take any item; a header whose \c fullWidth property is true
    reaches the card's edges, and one whose \c besideContent is false stays on top. With \c headerOrientation set to \c Qt.Horizontal the header
    stands at the card's start and the content and footer beside it; a CardsLayout of one
    column does that for its cards.

    \snippet AbstractCard.qml 0

    \shots AbstractCard

    \sa Card, CardsLayout, CardsListView, CardsGridView, {Cards}
*/
T.Control {
    id: root

    /*!
        \qmlproperty list<Object> AbstractCard::content
        The content, stacked in a column.
    */
    default property alias content: body.data
    /*! An item shown above the content, or at its start when horizontal. */
    property Item header
    /*! An item shown under the content. */
    property Item footer
    /*! \c Qt.Vertical (header above the content) or \c Qt.Horizontal (header at the start). */
    property int headerOrientation: __cardsLayout !== null && __cardsLayout.columns === 1 ? Qt.Horizontal : Qt.Vertical
    /*! Whether the card tints when hovered and pressed, and emits \c clicked(). */
    property bool showClickFeedback: false
    /*! Whether the card is drawn as selected. */
    property bool highlighted: false
    /*! Whether the card is pressed now. */
    readonly property bool pressed: clickArea.pressed

    /*! The card was clicked; only with \c showClickFeedback. */
    signal clicked()

    /*! \internal The CardsLayout the card is in, if any. */
    readonly property Item __cardsLayout: parent && parent.__isCardsLayout === true ? parent : null
    /*! \internal */
    // A header that would look lost beside the content (say, a title alone) stays on top.
    readonly property bool __horizontal: headerOrientation === Qt.Horizontal && header !== null && header.visible
                                         && header.besideContent !== false

    Lumo.Theme.colorSet: Lumo.Theme.View
    Lumo.Theme.inherit: false

    // In a CardsLayout, cards share the row and keep to the layout's column width.
    Layout.fillWidth: __cardsLayout !== null
    Layout.maximumWidth: __cardsLayout !== null && __cardsLayout.columns > 1 ? __cardsLayout.maximumColumnWidth : Number.POSITIVE_INFINITY
    Layout.alignment: Qt.AlignTop | Qt.AlignHCenter

    hoverEnabled: showClickFeedback
    padding: Lumo.Units.largeSpacing
    implicitWidth: Math.max(Lumo.Units.gridUnit * 10, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: implicitContentHeight + topPadding + bottomPadding

    Accessible.role: showClickFeedback ? Accessible.Button : Accessible.Grouping
    Accessible.onPressAction: if (showClickFeedback) root.clicked()

    background: Lumo.ShadowedRectangle {
        radius: Private.Style.mediumRadius
        color: Private.Style.stateBackground(Lumo.Theme, root.showClickFeedback && root.pressed,
                                             root.highlighted, root.showClickFeedback && root.hovered)
        border.width: 1
        border.color: Private.Style.borderColor(Lumo.Theme)
        shadow.size: Private.Style.shadowSize(Private.Style.cardElevation)
        shadow.yOffset: Private.Style.shadowYOffset(Private.Style.cardElevation)
        shadow.color: Private.Style.shadowColor(Private.Style.cardElevation)
    }

    contentItem: GridLayout {
        // Qt reports a plain control's role as its template's; the card speaks through here.
        Accessible.role: root.showClickFeedback ? Accessible.Button : Accessible.Grouping
        Accessible.name: root.Accessible.name
        Accessible.description: root.Accessible.description
        Accessible.onPressAction: if (root.showClickFeedback) root.clicked()
        columns: root.__horizontal ? 2 : 1
        rowSpacing: Lumo.Units.largeSpacing
        LayoutMirroring.enabled: root.mirrored
        columnSpacing: Lumo.Units.largeSpacing

        Item {
            id: headerSlot
            // A header that asks for it reaches the card's edges.
            readonly property bool fullWidth: root.header !== null && root.header.fullWidth === true
            visible: root.header !== null && root.header.visible
            Layout.row: 0
            Layout.column: 0
            Layout.rowSpan: root.__horizontal ? 2 : 1
            Layout.fillWidth: !root.__horizontal
            Layout.fillHeight: root.__horizontal
            Layout.preferredWidth: root.__horizontal ? Lumo.Units.gridUnit * 8 : -1
            Layout.preferredHeight: root.header ? root.header.implicitHeight : 0
            Layout.minimumHeight: root.__horizontal && root.header ? root.header.implicitHeight : -1
            Layout.leftMargin: fullWidth ? -root.leftPadding : 0
            Layout.rightMargin: fullWidth && !root.__horizontal ? -root.rightPadding : 0
            Layout.topMargin: fullWidth ? -root.topPadding : 0
            Layout.bottomMargin: fullWidth && root.__horizontal ? -root.bottomPadding : 0
        }
        ColumnLayout {
            id: body
            Layout.row: root.__horizontal ? 0 : 1
            Layout.column: root.__horizontal ? 1 : 0
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: Lumo.Units.smallSpacing
        }
        Item {
            id: footerSlot
            visible: root.footer !== null && root.footer.visible
            Layout.row: root.__horizontal ? 1 : 2
            Layout.column: root.__horizontal ? 1 : 0
            Layout.fillWidth: true
            Layout.preferredHeight: root.footer ? root.footer.implicitHeight : 0
        }
    }

    // The slots keep the header's and footer's places in the layout; the items themselves sit
    // over them, outside the layout. Inside a slot hidden with them they would read as hidden
    // for good, and never show again once shown again.
    Private.ItemHolder {
        x: root.contentItem.x + headerSlot.x
        y: root.contentItem.y + headerSlot.y
        width: headerSlot.width
        height: headerSlot.height
        item: root.header
    }
    Private.ItemHolder {
        x: root.contentItem.x + footerSlot.x
        y: root.contentItem.y + footerSlot.y
        width: footerSlot.width
        height: footerSlot.height
        item: root.footer
    }

    MouseArea {
        id: clickArea
        anchors.fill: parent
        z: -1
        enabled: root.showClickFeedback
        onClicked: root.clicked()
    }
}

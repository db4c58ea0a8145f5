// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Layouts 1.15
import org.zeq.lumorana 2.20 as Lumo
import "private" as Private

/*!
    \qmltype Card
    \ingroup lumorana-cards
    \inqmlmodule org.zeq.lumorana
    \inherits AbstractCard
    \since 2.4
    \brief A card with an optional banner picture and title over its content, and actions at the bottom.

    Set the banner through the grouped \c banner property: \c banner.source (a picture that
    reaches the card's edges), \c banner.title, \c banner.titleIcon, \c banner.titleLevel,
    \c banner.titleAlignment and \c banner.titleWrapMode. \c actions are shown as buttons in the
    footer, folding into a menu when there is no room. In a CardsLayout of one column, and with
    \c{headerOrientation: Qt.Horizontal}, a banner with a picture stands at the card's start.

    \snippet Card.qml 0

    \shots Card

    \sa AbstractCard, CardsLayout, CardsListView, CardsGridView, {Cards}
*/
Lumo.AbstractCard {
    id: root

    Accessible.name: bannerItem.title

    /*!
        \qmlproperty list<Action> Card::actions
        Lumo.Action objects shown in the footer.
    */
    property list<QtObject> actions
    /*!
        \qmlproperty ShadowedImage Card::banner
        The picture and title of the card: \c source, \c title, \c titleIcon, \c titleLevel,
        \c titleAlignment, \c titleWrapMode.
    */
    readonly property alias banner: bannerItem

    header: Item {
        // The banner reaches the card's edges when it shows a picture.
        readonly property bool fullWidth: bannerItem.hasImage
        // A title without a picture stays above the content in the horizontal variant.
        readonly property bool besideContent: bannerItem.hasImage
        // From the banner's own conditions: the banner inside a hidden header reads as hidden.
        readonly property bool shown: bannerItem.hasImage || bannerItem.title.length > 0
        implicitHeight: shown ? bannerItem.implicitHeight : 0
        visible: shown

        Private.BannerImage {
            id: bannerItem
            anchors.fill: parent
            __mirrored: root.mirrored
            readonly property real cornerRadius: root.background.radius !== undefined ? root.background.radius : 0
            // Rounded where the banner meets the card's outer corners: the top, or the start.
            readonly property bool startOnLeft: !root.__horizontal || !root.mirrored
            readonly property bool startOnRight: !root.__horizontal || root.mirrored
            corners.topLeftRadius: startOnLeft ? cornerRadius : 0
            corners.topRightRadius: startOnRight ? cornerRadius : 0
            corners.bottomLeftRadius: root.__horizontal && !root.mirrored ? cornerRadius : 0
            corners.bottomRightRadius: root.__horizontal && root.mirrored ? cornerRadius : 0
        }
    }

    // Hidden actions leave no buttons, so no footer either. The tool bar is made the first time
    // there are actions to show, and kept.
    footer: Private.KeptLoader {
        needed: Private.Style.shownActions(root.actions).length > 0
        visible: needed
        sourceComponent: Lumo.ActionToolBar {
            actions: root.actions
            alignment: Qt.AlignRight
        }
    }
}

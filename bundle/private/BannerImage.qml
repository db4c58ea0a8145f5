// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Layouts 1.15
import org.zeq.lumorana 2.20 as Lumo

// The picture and title at the top (or start) of a card: image, title, title icon and their
// alignment are all set here, through the card's `banner`.
Lumo.ShadowedImage {
    id: root

    property string title
    property string titleIcon
    property int titleLevel: 2
    // Where the title sits: Qt.AlignLeft, AlignHCenter or AlignRight with AlignTop or AlignBottom.
    property int titleAlignment: Qt.AlignLeft | Qt.AlignBottom
    property int titleWrapMode: Text.WordWrap
    // Whether the card is mirrored: the title's start and end swap sides.
    property bool __mirrored: false
    readonly property bool hasImage: source.toString().length > 0

    visible: hasImage || title.length > 0
    // The picture's own size says nothing about the room a card has for it.
    // Summed from the row's items: a layout's own implicit width, read while the title appears,
    // rearranges the row in the middle of this binding.
    implicitWidth: title.length > 0
                   ? (titleIconItem.visible ? titleIconItem.implicitWidth + titleRow.spacing : 0) + titleText.implicitWidth + 2 * titleRow.anchors.margins
                   : 0
    implicitHeight: hasImage ? Lumo.Units.gridUnit * 7 : titleRow.implicitHeight

    RowLayout {
        id: titleRow
        objectName: "bannerTitle"
        readonly property bool atTop: (root.titleAlignment & Qt.AlignTop) !== 0
        // At the end means at the right, unless the card is mirrored.
        readonly property bool atRight: ((root.titleAlignment & Qt.AlignRight) !== 0) !== root.__mirrored
        anchors {
            left: parent ? parent.left : undefined
            right: parent ? parent.right : undefined
            bottom: parent ? parent.bottom : undefined
            margins: root.hasImage ? Lumo.Units.largeSpacing : 0
        }
        // A state rather than two conditional anchors: those are both set for a moment when the
        // alignment changes, and the row would keep the height that gave it. A y binding loops
        // through the card's layout.
        states: State {
            name: "atTop"
            when: titleRow.atTop
            AnchorChanges {
                target: titleRow
                anchors.top: titleRow.parent.top
                anchors.bottom: undefined
            }
        }
        spacing: Lumo.Units.smallSpacing
        visible: root.title.length > 0
        LayoutMirroring.enabled: atRight

        Lumo.Icon {
            id: titleIconItem
            source: root.titleIcon
            visible: root.titleIcon.length > 0
            implicitWidth: Lumo.Units.iconSizes.medium
            implicitHeight: implicitWidth
            Layout.alignment: Qt.AlignVCenter
            color: root.hasImage ? "white" : "transparent"
            isMask: root.hasImage
        }
        Lumo.Heading {
            id: titleText
            Layout.fillWidth: true
            level: root.titleLevel
            text: root.title
            wrapMode: root.titleWrapMode
            horizontalAlignment: (root.titleAlignment & Qt.AlignHCenter) !== 0 ? Text.AlignHCenter
                               : titleRow.atRight ? Text.AlignRight : Text.AlignLeft
            // Light text over pictures, theme text otherwise.
            color: root.hasImage ? "white" : Lumo.Theme.textColor
            style: root.hasImage ? Text.Raised : Text.Normal
            styleColor: Qt.rgba(0, 0, 0, 0.5)
        }
    }
}

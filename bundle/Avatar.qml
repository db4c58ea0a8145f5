// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Window 2.15
import QtQuick.Controls 2.15 as QQC2
import QtQuick.Templates 2.15 as T
import org.zeq.lumorana 2.20 as Lumo
import org.zeq.lumorana.private 2.14 as LumoPrivate
import "private" as Private

/*!
    \qmltype Avatar
    \ingroup lumorana-messages
    \inqmlmodule org.zeq.lumorana
    \inherits Control
    \since 2.13
    \brief A round picture of a person or group: their image, their initials or an icon.

    An avatar shows the image at \l source when it loads. Without one it shows the initials of
    \l name on a colour derived from the name (the same name always gets the same colour),
    or, for names that have no usable initials (e.g. in scripts without letter case) or when
    \l initialsMode says so, the icon \l iconSource. \l imageMode decides between image and
    initials:

    \table
    \header \li Avatar.ImageMode \li Shows
    \row \li \c Avatar.ImageMode.AlwaysShowImage \li the image, even while it is loading
    \row \li \c Avatar.ImageMode.AdaptiveImageOrInitals \li the image once it has loaded,
            initials or icon until then (the default)
    \row \li \c Avatar.ImageMode.AlwaysShowInitials \li initials or icon, never the image
    \endtable

    \table
    \header \li Avatar.InitialsMode \li Without an image it shows
    \row \li \c Avatar.InitialsMode.UseInitials \li the initials of the name (the default)
    \row \li \c Avatar.InitialsMode.UseIcon \li the icon
    \endtable

    \snippet Avatar.qml 0

    \shots Avatar

    \sa InlineMessage, MessageType, PlaceholderMessage, LoadingPlaceholder, Chip, AbstractChip,
        Hero, NameUtils, {Messages, placeholders and people}
*/
T.Control {
    id: root

    /*! What stands in for a missing image: UseInitials or UseIcon. */
    enum InitialsMode { UseInitials, UseIcon }
    /*! When the image is shown: AlwaysShowImage, AdaptiveImageOrInitals or AlwaysShowInitials. */
    enum ImageMode { AlwaysShowImage, AdaptiveImageOrInitals, AlwaysShowInitials }

    /*!
        The name of the person or group; its initials and colour are derived from it, and assistive
        technology reads it.
    */
    property string name
    /*!
        \qmlproperty url Avatar::source
        The URL of the picture.
    */
    property url source
    /*! Whether initials or the icon stand in for a missing image; see the table above. */
    property int initialsMode: Avatar.InitialsMode.UseInitials
    /*! When the image is shown; see the table above. */
    property int imageMode: Avatar.ImageMode.AdaptiveImageOrInitals
    /*! The icon shown when there are no initials; \c "user" by default. */
    property string iconSource: "user"
    /*! Whether the picture is cached; the default is \c true. */
    property bool cache: true
    /*! The background colour behind initials and icon; by default derived from \l name. */
    property color color: Lumo.NameUtils.colorsFromString(name)
    /*!
        The colour of initials and icon: dark on a light \l color, white on a dark one by default.
    */
    property color initialsColor: Private.Style.textOn(color)
    /*!
        \qmlproperty Action Avatar::actions.main
        \qmlproperty Action Avatar::actions.secondary

        \c actions.main is triggered by a click on the avatar, which then shows a pointing hand
        and a hover ring. \c actions.secondary is offered by a small round button at the avatar's
        lower end corner. Both are empty by default.
    */
    property LumoPrivate.AvatarGroup actions: LumoPrivate.AvatarGroup {}

    readonly property bool __showImage: imageMode === Avatar.ImageMode.AlwaysShowImage
        || (imageMode === Avatar.ImageMode.AdaptiveImageOrInitals && picture.status === Image.Ready)
    readonly property bool __showInitials: !__showImage && initialsMode === Avatar.InitialsMode.UseInitials
        && !Lumo.NameUtils.isStringUnsuitableForInitials(name)

    implicitWidth: Lumo.Units.iconSizes.large
    implicitHeight: Lumo.Units.iconSizes.large
    padding: 0
    hoverEnabled: actions.main !== null && actions.main !== undefined

    Accessible.role: Accessible.Graphic
    Accessible.name: name

    background: Rectangle {
        radius: width / 2
        color: root.__showImage ? "transparent" : root.color
        border.width: root.hovered ? 2 : 0
        border.color: Lumo.Theme.hoverColor
    }

    contentItem: Item {
        Lumo.ShadowedImage {
            id: picture
            // Relative to the file that uses the avatar: Qt 6 no longer resolves a URL when it is set.
            source: Private.Style.resolvedUrl(root.source, root)
            anchors.fill: parent
            visible: root.__showImage
            radius: width / 2
            cache: root.cache
            sourceSize.width: width * Screen.devicePixelRatio
            sourceSize.height: height * Screen.devicePixelRatio
        }
        Lumo.Label {
            anchors.fill: parent
            visible: !root.__showImage && root.__showInitials
            text: Lumo.NameUtils.initialsFromString(root.name)
            color: root.initialsColor
            font.pixelSize: Math.max(1, height * 0.4)
            font.weight: Font.DemiBold
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
        Lumo.Icon {
            anchors.centerIn: parent
            width: parent.width * 0.6
            height: width
            visible: !root.__showImage && !root.__showInitials
            source: root.iconSource
            isMask: true
            color: root.initialsColor
        }
    }

    MouseArea {
        anchors.fill: parent
        enabled: root.hoverEnabled
        cursorShape: enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: {
            const action = root.actions.main
            if (action && typeof action.trigger === "function") {
                action.trigger()
            }
        }
    }

    QQC2.RoundButton {
        objectName: "avatarSecondaryButton"
        visible: root.actions.secondary !== null && root.actions.secondary !== undefined
        // Mirrored anchors swap sides: the lower end corner is the left one right to left.
        LayoutMirroring.enabled: root.mirrored
        anchors {
            right: parent ? parent.right : undefined
            bottom: parent ? parent.bottom : undefined
        }
        width: Math.max(Lumo.Units.iconSizes.small, root.width / 3)
        height: width
        padding: 0
        action: visible && root.actions.secondary instanceof QQC2.Action ? root.actions.secondary : null
        display: QQC2.AbstractButton.IconOnly
    }
}

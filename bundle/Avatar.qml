import QtQuick 2.15
import QtQuick.Window 2.15
import QtQuick.Controls 2.15 as QQC2
import org.zeq.lumorana 2.20 as Lumo
import org.zeq.lumorana.private 2.14 as LumoPrivate

// A round picture of a person or group: the image when there is one, else initials on a colour
// derived from the name, else a generic icon.
QQC2.Control {
    id: root

    enum InitialsMode { UseInitials, UseIcon }
    enum ImageMode { AlwaysShowImage, AdaptiveImageOrInitals, AlwaysShowInitials }

    property string name
    property alias source: picture.source
    property int initialsMode: Avatar.InitialsMode.UseInitials
    property int imageMode: Avatar.ImageMode.AdaptiveImageOrInitals
    property string iconSource: "user"
    property bool cache: true
    property color color: Lumo.NameUtils.colorsFromString(name)
    property color initialsColor: Lumo.ColorUtils.brightnessForColor(color) === Lumo.ColorUtils.Light ? "#1e1e1e" : "#ffffff"
    // actions.main runs on a click, actions.secondary is offered by a small button.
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
            anchors.fill: parent
            visible: root.__showImage
            radius: width / 2
            cache: root.cache
            sourceSize.width: width * Screen.devicePixelRatio
            sourceSize.height: height * Screen.devicePixelRatio
        }
        QQC2.Label {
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
        visible: root.actions.secondary !== null && root.actions.secondary !== undefined
        anchors {
            right: parent.right
            bottom: parent.bottom
        }
        width: Math.max(Lumo.Units.iconSizes.small, root.width / 3)
        height: width
        padding: 0
        action: visible && root.actions.secondary instanceof QQC2.Action ? root.actions.secondary : null
        display: QQC2.AbstractButton.IconOnly
    }
}

import QtQuick 2.15
import org.zeq.lumorana 2.20 as Lumo

// An image inside a rounded outline with optional border and shadow.
Item {
    id: root

    property alias source: image.source
    property alias fillMode: image.fillMode
    property alias sourceSize: image.sourceSize
    property alias asynchronous: image.asynchronous
    property alias cache: image.cache
    property alias status: image.status
    property alias color: shadow.color
    property alias radius: shadow.radius
    property alias border: shadow.border
    property alias shadow: shadow.shadow
    property alias corners: shadow.corners
    property alias renderType: shadow.renderType
    readonly property alias softwareRendering: shadow.softwareRendering

    implicitWidth: image.implicitWidth
    implicitHeight: image.implicitHeight

    Image {
        id: image
        anchors.fill: parent
        fillMode: Image.PreserveAspectCrop
        // The texture item draws the image; a software scene graph cannot, so it is shown plainly.
        visible: shadow.softwareRendering
        smooth: true
        mipmap: true
    }

    Lumo.ShadowedTexture {
        id: shadow
        anchors.fill: parent
        color: "transparent"
        source: image.status === Image.Ready ? image : null
    }
}

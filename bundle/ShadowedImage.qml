// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import org.zeq.lumorana 2.20 as Lumo
import "private" as Private

/*!
    \qmltype ShadowedImage
    \ingroup lumorana-shadowed
    \inqmlmodule org.zeq.lumorana
    \inherits Item
    \since 2.12
    \brief An image with rounded corners, a border and a shadow.

    ShadowedImage draws an image inside the outline of a ShadowedRectangle: the picture is cut
    to the \l radius (or to each of \l corners), and the \l border and \l shadow groups work as
    they do there. The image properties (\l source, \l fillMode, \l sourceSize, \l asynchronous,
    \l cache, \l status) are those of Qt Quick's Image; the default fill mode crops the picture
    to fill the item. With the software scene graph the image is shown without rounding.

    \snippet ShadowedImage.qml 0

    \shots ShadowedImage

    \sa ShadowedRectangle, ShadowedTexture, BorderGroup, ShadowGroup, CornersGroup, {Shadowed
        shapes}
*/
Item {
    id: root

    /*!
        \qmlproperty url ShadowedImage::source
        The image to show, as for Image.source.
    */
    property url source
    /*!
        \qmlproperty enumeration ShadowedImage::fillMode
        How the image fills the item, as for Image.fillMode; \c Image.PreserveAspectCrop by default.
    */
    property alias fillMode: image.fillMode
    /*!
        \qmlproperty size ShadowedImage::sourceSize
        The size the image is decoded at, as for Image.sourceSize.
    */
    property alias sourceSize: image.sourceSize
    /*!
        \qmlproperty bool ShadowedImage::asynchronous
        Whether a local image loads in a separate thread, as for Image.asynchronous.
    */
    property alias asynchronous: image.asynchronous
    /*!
        \qmlproperty bool ShadowedImage::cache
        Whether the image is cached, as for Image.cache.
    */
    property alias cache: image.cache
    /*!
        \qmlproperty enumeration ShadowedImage::status
        The loading status of the image, as for Image.status.
    */
    property alias status: image.status
    /*!
        \qmlproperty color ShadowedImage::color
        The colour drawn where the image leaves the outline uncovered; transparent by default.
    */
    property alias color: shadow.color
    /*!
        \qmlproperty real ShadowedImage::radius
        The radius of all corners, in pixels; see ShadowedRectangle::radius.
    */
    property alias radius: shadow.radius
    /*!
        \qmlproperty BorderGroup ShadowedImage::border
        The border drawn around the image: \c border.width and \c border.color, see BorderGroup.
    */
    property alias border: shadow.border
    /*!
        \qmlproperty ShadowGroup ShadowedImage::shadow
        The shadow under the image: \c shadow.size, \c shadow.xOffset, \c shadow.yOffset and \c shadow.color, see ShadowGroup.
    */
    property alias shadow: shadow.shadow
    /*!
        \qmlproperty CornersGroup ShadowedImage::corners
        Radii of single corners, overriding \l radius where set, see CornersGroup.
    */
    property alias corners: shadow.corners
    /*!
        \qmlproperty enumeration ShadowedImage::renderType
        The quality of drawing; see ShadowedRectangle::renderType.
    */
    property alias renderType: shadow.renderType
    /*!
        \qmlproperty bool ShadowedImage::softwareRendering
        Whether the software scene graph draws the item, without rounding or shadow.
    */
    readonly property alias softwareRendering: shadow.softwareRendering

    implicitWidth: image.implicitWidth
    implicitHeight: image.implicitHeight

    Image {
        id: image
        anchors.fill: parent
        // Relative to the file that uses this item: Qt 6 no longer resolves a URL when it is set.
        source: Private.Style.resolvedUrl(root.source, root)
        fillMode: Image.PreserveAspectCrop
        // A cropped picture is larger than the box it fills: only the box is shown.
        clip: true
        smooth: true
        // No mipmaps: Qt 6 shares one texture between every Image showing the same file and
        // cannot switch its mipmaps once the pixels are uploaded, so a plain Image beside this one
        // would make it warn on every frame. Callers that draw a picture much smaller than it is
        // decode it smaller with sourceSize, as Avatar does.
        mipmap: false
    }

    // The picture as the fill mode lays it out in the box (cropped, fitted or tiled), as one
    // texture: the image's own texture is the whole picture, which the outline would stretch.
    // A software scene graph cannot draw the outline, so the image shows plainly there.
    ShaderEffectSource {
        id: framed
        anchors.fill: parent
        sourceItem: shadow.softwareRendering ? null : image
        hideSource: sourceItem !== null
        visible: false
        smooth: true
    }

    Lumo.ShadowedTexture {
        id: shadow
        anchors.fill: parent
        color: "transparent"
        source: image.status === Image.Ready && !softwareRendering ? framed : null
    }
}

// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import org.zeq.lumorana 2.20 as Lumo

/*!
    \qmltype ItemViewHeader
    \ingroup lumorana-headers
    \inqmlmodule org.zeq.lumorana
    \inherits AbstractItemViewHeader
    \since 2.1
    \brief A list view header with a picture and a title that shrink as the view scrolls.

    Set it as the \c header of a ListView with a \c title and, if you like, a
    \c backgroundImage.source. The title starts large over the picture and becomes a title bar
    at the top of the view once the list scrolls.

    \snippet ItemViewHeader.qml 0

    \shots ItemViewHeader

    \sa Action, ApplicationHeader, AbstractApplicationHeader, ToolBarApplicationHeader,
        ApplicationHeaderStyle, ActionToolBar, ToolBarLayout, DisplayHint, NavigationTabBar,
        NavigationTabButton, AbstractItemViewHeader, {Headers, toolbars and actions}
*/
Lumo.AbstractItemViewHeader {
    id: root

    /*! The title. */
    property string title
    /*!
        \qmlproperty Image ItemViewHeader::backgroundImage
        The picture behind the title: \c backgroundImage.source, \c fillMode ...
    */
    readonly property alias backgroundImage: image
    /*!
        \qmlproperty Heading ItemViewHeader::titleItem
        The title's label.
    */
    readonly property alias titleItem: heading

    Lumo.Theme.colorSet: Lumo.Theme.Header
    Lumo.Theme.inherit: false

    Accessible.role: Accessible.Heading
    Accessible.name: title

    Rectangle {
        anchors.fill: parent
        color: Lumo.Theme.backgroundColor
    }
    Image {
        id: image
        anchors.fill: parent
        fillMode: Image.PreserveAspectCrop
        visible: status === Image.Ready
        // The picture fades into the title bar colour as the header shrinks.
        opacity: 1 - root.progress * 0.7
    }
    Lumo.Separator {
        anchors {
            left: parent.left
            right: parent.right
            bottom: parent.bottom
        }
        visible: root.progress >= 1
    }
    Lumo.Heading {
        id: heading
        readonly property bool overPicture: image.visible && root.progress < 0.8
        anchors {
            left: parent.left
            right: parent.right
            bottom: parent.bottom
            margins: Lumo.Units.largeSpacing
            bottomMargin: Lumo.Units.largeSpacing * (1 - root.progress) + Lumo.Units.smallSpacing * root.progress
        }
        level: 1
        text: root.title
        wrapMode: Text.NoWrap
        elide: Text.ElideRight
        // From a large title to a title bar's.
        font.pointSize: (Lumo.Theme.defaultFont.pointSize > 0 ? Lumo.Theme.defaultFont.pointSize : 10) * (1.8 - 0.5 * root.progress)
        color: overPicture ? "white" : Lumo.Theme.textColor
        style: overPicture ? Text.Raised : Text.Normal
        styleColor: Qt.rgba(0, 0, 0, 0.5)
    }
}

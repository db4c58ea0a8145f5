// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Window 2.15
import QtQuick.Layouts 1.15
import QtQuick.Templates 2.15 as T
import org.zeq.lumorana 2.20 as Lumo
import "private" as Private

/*!
    \qmltype OverlaySheet
    \ingroup lumorana-popups
    \inqmlmodule org.zeq.lumorana
    \inherits Popup
    \since 2.0
    \brief A modal sheet over the whole window, for a short task beside the page.

    On a narrow window the sheet rises from the bottom edge and can be dragged down by its
    handle or header to close; on a wide window it is centred and at most \l maximumWidth
    wide. It has a \l header (by default the \l title and a close button), content that
    scrolls inside the sheet when it is taller than the window, and an optional \l footer.
    A plain item given as content scrolls inside the sheet; a Flickable, ListView or GridView
    given as content fills the sheet and scrolls by itself.

    The sheet closes on Escape, on the Back key, on a tap on the dimmer and on its close
    button. It takes the keyboard focus while open and gives it back to the item that had it.

    \snippet OverlaySheet.qml 0

    \shots OverlaySheet

    \sa Dialog, PromptDialog, MenuDialog, {Dialogs and sheets}
*/
T.Popup {
    id: root

    /*! The text of the default header. */
    property string title

    /*! An item shown at the top instead of the title; the close button stays beside it. */
    property Item header: null

    /*! An item shown below the content, for instance a row of buttons. */
    property Item footer: null

    /*! Whether the header has a button that closes the sheet. */
    property bool showCloseButton: true

    /*! The widest the sheet grows on a wide window. */
    property real maximumWidth: Lumo.Units.gridUnit * 30

    /*!
        \qmlproperty list<Object> OverlaySheet::content
        The content of the sheet: one item, which scrolls inside the sheet.
    */
    default property alias content: scroller.flickableData

    /*! \internal The window the sheet covers. */
    readonly property var __window: parent ? parent.Window.window : null
    /*! \internal */
    readonly property bool __wide: Private.Style.isWide(__window)
    /*! \internal How far the sheet has been dragged down from its place. */
    property real __dragOffset: 0
    /*! \internal 0 when fully shown, 1 when slid out (narrow) or faded out (wide). */
    property real __hidden: 1
    /*! \internal The item that had the focus before the sheet opened. */
    property Item __focusBefore: null

    readonly property real __parentWidth: parent ? parent.width : 0
    readonly property real __parentHeight: parent ? parent.height : 0

    parent: T.Overlay.overlay
    modal: true
    dim: true
    focus: true
    closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutside
    padding: 0

    width: __wide ? Math.min(maximumWidth, __parentWidth - Lumo.Units.gridUnit * 2) : __parentWidth
    height: Math.min(implicitHeight, __parentHeight - (__wide ? Lumo.Units.gridUnit * 4 : Lumo.Units.gridUnit * 2))
    x: Math.round((__parentWidth - width) / 2)
    y: __wide ? Math.round((__parentHeight - height) / 2)
              : __parentHeight - height + __dragOffset + __hidden * height
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    opacity: __wide ? 1 - __hidden : 1

    enter: Transition {
        NumberAnimation { property: "__hidden"; from: 1; to: 0; duration: Lumo.Units.longDuration; easing.type: Easing.OutCubic }
    }
    exit: Transition {
        NumberAnimation { property: "__hidden"; to: 1; duration: Lumo.Units.longDuration; easing.type: Easing.InCubic }
    }

    onAboutToShow: {
        __dragOffset = 0
        __focusBefore = __window ? __window.activeFocusItem : null
    }
    onClosed: {
        __dragOffset = 0
        if (__focusBefore !== null) {
            __focusBefore.forceActiveFocus()
            __focusBefore = null
        }
    }

    T.Overlay.modal: Rectangle {
        color: Private.Style.dimColor(Lumo.Theme)
        Behavior on opacity {
            NumberAnimation { duration: Lumo.Units.longDuration }
        }
    }

    background: Lumo.ShadowedRectangle {
        Lumo.Theme.colorSet: Lumo.Theme.View
        Lumo.Theme.inherit: false
        color: Lumo.Theme.backgroundColor
        radius: Private.Style.largeRadius
        corners.bottomLeftRadius: root.__wide ? -1 : 0
        corners.bottomRightRadius: root.__wide ? -1 : 0
        shadow.size: Private.Style.shadowSize(Private.Style.sheetElevation)
        shadow.yOffset: Private.Style.shadowYOffset(Private.Style.sheetElevation)
        shadow.color: Private.Style.shadowColor(Private.Style.sheetElevation)
    }

    // Positioned by anchors rather than a layout: the sheet's height follows the content's
    // implicit height, and reading a layout's implicit size from there rearranges it mid-binding.
    /*! \internal One dialog for screen readers, named after the title. */
    property QtObject __accessible: Private.PopupAccessible {
        popup: root
        name: root.title
    }

    contentItem: Item {
        Lumo.Theme.colorSet: Lumo.Theme.View
        Lumo.Theme.inherit: false

        readonly property real contentMargin: scroller.contentIsView ? 0 : Lumo.Units.largeSpacing * 2

        implicitWidth: Math.max(dragArea.implicitWidth, scroller.implicitWidth + contentMargin * 2, footerBox.implicitWidth)
        implicitHeight: dragArea.implicitHeight + headerSeparator.height
                        + (scroller.contentChild !== null ? scroller.implicitHeight + contentMargin * 2 : 0)
                        + footerSeparator.height + (footerBox.visible ? footerBox.implicitHeight : 0)

        // Handle and header: on a narrow window, pulling them down moves the sheet with the finger.
        Item {
            id: dragArea
            objectName: "sheetDragArea"

            readonly property alias enabled: dragHandler.enabled

            anchors { left: parent ? parent.left : undefined; right: parent ? parent.right : undefined; top: parent ? parent.top : undefined }
            height: implicitHeight
            implicitHeight: topBar.implicitHeight
            implicitWidth: topBar.implicitWidth

            // A pointer handler, so that fingers and mice drag alike; its translation is taken
            // in the scene, so the sheet moving under the pointer does not feed back.
            DragHandler {
                id: dragHandler
                target: null
                enabled: !root.__wide
                xAxis.enabled: false
                onTranslationChanged: root.__dragOffset = Math.max(0, translation.y)
                onActiveChanged: {
                    if (active) {
                        settle.stop()
                    } else if (root.__dragOffset > root.height / 2) {
                        root.close()
                    } else {
                        settle.restart()
                    }
                }
            }

            NumberAnimation {
                id: settle
                target: root
                property: "__dragOffset"
                to: 0
                duration: Lumo.Units.shortDuration
            }

            Column {
                id: topBar
                anchors { left: parent ? parent.left : undefined; right: parent ? parent.right : undefined }
                topPadding: handle.visible ? Lumo.Units.smallSpacing * 2 : 0

                Rectangle {
                    id: handle
                    anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
                    visible: !root.__wide
                    width: Lumo.Units.gridUnit * 2
                    height: Lumo.Units.smallSpacing
                    radius: height / 2
                    color: Private.Style.separatorColor(Lumo.Theme, true)
                }
                T.Control {
                    id: headerBox
                    width: parent.width
                    visible: root.header !== null || root.title.length > 0 || root.showCloseButton
                    padding: Lumo.Units.largeSpacing
                    leftPadding: Lumo.Units.largeSpacing * 2
                    implicitWidth: implicitContentWidth + leftPadding + rightPadding
                    implicitHeight: implicitContentHeight + topPadding + bottomPadding
                    contentItem: RowLayout {
                        spacing: Lumo.Units.largeSpacing
                        LayoutMirroring.enabled: root.mirrored
                        // Held, so the title shows again once a header came and went.
                        Private.ItemHolder {
                            Layout.fillWidth: true
                            item: root.header !== null ? root.header : root.__titleItem
                        }
                        Private.PopupCloseButton {
                            objectName: "sheetCloseButton"
                            Layout.alignment: Qt.AlignTop
                            visible: root.showCloseButton
                            onClicked: root.close()
                        }
                    }
                }
            }
        }

        Lumo.Separator {
            id: headerSeparator
            anchors { left: parent ? parent.left : undefined; right: parent ? parent.right : undefined; top: dragArea.bottom }
            visible: headerBox.visible && scroller.contentChild !== null
            height: visible ? implicitHeight : 0
        }

        Private.PopupScroller {
            id: scroller
            objectName: "sheetScroller"
            anchors {
                left: parent ? parent.left : undefined
                right: parent ? parent.right : undefined
                top: headerSeparator.bottom
                bottom: footerSeparator.top
                margins: parent ? parent.contentMargin : 0
            }
        }

        Lumo.Separator {
            id: footerSeparator
            anchors { left: parent ? parent.left : undefined; right: parent ? parent.right : undefined; bottom: footerBox.top }
            visible: footerBox.visible
            height: visible ? implicitHeight : 0
        }
        T.Control {
            id: footerBox
            anchors { left: parent ? parent.left : undefined; right: parent ? parent.right : undefined; bottom: parent ? parent.bottom : undefined }
            visible: root.footer !== null
            height: visible ? implicitHeight : 0
            padding: Lumo.Units.largeSpacing
            implicitHeight: implicitContentHeight + topPadding + bottomPadding
            implicitWidth: implicitContentWidth + leftPadding + rightPadding
            // Held like the header, so a footer given later, or given again, shows.
            contentItem: Private.ItemHolder {
                item: root.footer
            }
        }
    }

    /*! \internal The default header: the title. */
    readonly property Item __titleItem: Lumo.Heading {
        level: 2
        text: root.title
        elide: Text.ElideRight
        wrapMode: Text.NoWrap
    }
}

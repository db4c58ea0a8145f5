// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Window 2.15
import QtQuick.Layouts 1.15
import QtQuick.Templates 2.15 as T
import org.zeq.lumorana 2.20 as Lumo
import "private" as Private

/*!
    \qmltype Dialog
    \ingroup lumorana-popups
    \inqmlmodule org.zeq.lumorana
    \inherits QtQuick.Controls::Dialog
    \since 2.19
    \brief A modal dialog centred over the window, with a title, scrolling content and buttons.

    It keeps the API of Qt Quick Controls' Dialog: \c open(), \c close(), \c accept(),
    \c reject(), \c standardButtons and the \c accepted() and \c rejected() signals; Escape,
    the Back key and a tap on the dimmer reject it. Its content scrolls inside the dialog when
    it is taller than the window; a Flickable or ListView given as content scrolls by itself.
    Buttons come from \c standardButtons and from \l customFooterActions; the size follows the
    content, \l preferredWidth and \l preferredHeight, and never exceeds the window.

    \snippet Dialog.qml 0

    \shots Dialog

    \sa PromptDialog, MenuDialog, OverlaySheet, {Dialogs and sheets}
*/
T.Dialog {
    id: root

    /*! A line under the title. */
    property string subtitle

    /*! Whether the header has a button that closes (rejects) the dialog. */
    property bool showCloseButton: true

    /*!
        \qmlproperty list<Action> Dialog::customFooterActions
        Actions shown as buttons in the footer beside the standard buttons.
    */
    property list<QtObject> customFooterActions

    /*! Whether the footer buttons are drawn without a frame until hovered. */
    property bool flatFooterButtons: false

    /*! The width the dialog takes when not negative, bounded by the window. */
    property real preferredWidth: -1

    /*! The height the dialog takes when not negative, bounded by the window. */
    property real preferredHeight: -1

    /*! The widest the dialog grows by its content alone; a negative value sets no bound but
        the window's. */
    property real maximumWidth: Lumo.Units.gridUnit * 30

    /*!
        \qmlproperty list<Object> Dialog::content
        The content of the dialog: one item, which scrolls when taller than the dialog.
    */
    default property alias content: scroller.flickableData

    /*! \internal */
    readonly property real __parentWidth: parent ? parent.width : 0
    /*! \internal */
    readonly property real __parentHeight: parent ? parent.height : 0
    /*! \internal The item that had the focus before the dialog opened. */
    property Item __focusBefore: null
    /*! \internal */
    readonly property real __windowMargin: Lumo.Units.gridUnit

    /*! \internal The length, or 0 when it is not a number or infinite: such a length in the
        geometry would have the popup place itself again and again, for ever. */
    function __finite(length) {
        return isFinite(length) ? length : 0
    }

    /*! Returns the footer button of the standard \a button, or null. */
    function standardButton(button) {
        return buttonBox.standardButton(button)
    }

    parent: T.Overlay.overlay
    modal: true
    focus: true
    closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutside

    padding: Lumo.Units.largeSpacing * 2
    topPadding: Lumo.Units.largeSpacing
    bottomPadding: Lumo.Units.largeSpacing
    spacing: 0

    implicitWidth: __finite(Math.max(implicitBackgroundWidth + leftInset + rightInset,
                                     implicitContentWidth + __finite(leftPadding) + __finite(rightPadding),
                                     implicitHeaderWidth, implicitFooterWidth))
    implicitHeight: __finite(Math.max(implicitBackgroundHeight + topInset + bottomInset,
                                      implicitContentHeight + __finite(topPadding) + __finite(bottomPadding)
                                      + (implicitHeaderHeight > 0 ? implicitHeaderHeight + __finite(spacing) : 0)
                                      + (implicitFooterHeight > 0 ? implicitFooterHeight + __finite(spacing) : 0)))

    width: Math.min(__parentWidth - __windowMargin * 2,
                    preferredWidth >= 0 ? preferredWidth
                                        : Math.min(maximumWidth >= 0 ? maximumWidth : Infinity,
                                                   Math.max(implicitWidth, Lumo.Units.gridUnit * 16)))
    height: Math.min(__parentHeight - __windowMargin * 2, preferredHeight >= 0 ? preferredHeight : implicitHeight)
    x: Math.round((__parentWidth - width) / 2)
    y: Math.round((__parentHeight - height) / 2)

    onAboutToShow: {
        const window = parent ? parent.Window.window : null
        __focusBefore = window ? window.activeFocusItem : null
    }
    // The button box makes the standard buttons without a parent to delete them and leaves them
    // when it goes, a dialog's worth of buttons lost each time; without standard buttons it
    // deletes them.
    Component.onDestruction: {
        if (buttonBox) {
            buttonBox.standardButtons = T.Dialog.NoButton
        }
    }
    // Once the buttons are laid out.
    onOpened: __orderFooterTabs()
    /*! \internal Tab follows the buttons as drawn: the button box sorts them by role in its
        view, while the focus chain keeps the order in which they were made. */
    function __orderFooterTabs() {
        // An item given its parent again goes to the end of its parent's children, which is
        // the end of the chain.
        const buttons = []
        for (let i = 0; i < buttonBox.contentModel.count; ++i) {
            buttons.push(buttonBox.contentModel.get(i))
        }
        buttons.sort(function(a, b) { return buttonBox.mirrored ? b.x - a.x : a.x - b.x })
        for (const button of buttons) {
            const parent = button.parent
            button.parent = null
            button.parent = parent
        }
    }
    onClosed: {
        if (__focusBefore !== null) {
            __focusBefore.forceActiveFocus()
            __focusBefore = null
        }
    }

    enter: Transition {
        NumberAnimation { property: "opacity"; from: 0; to: 1; duration: Lumo.Units.longDuration; easing.type: Easing.OutCubic }
        NumberAnimation { property: "scale"; from: 0.95; to: 1; duration: Lumo.Units.longDuration; easing.type: Easing.OutCubic }
    }
    exit: Transition {
        NumberAnimation { property: "opacity"; to: 0; duration: Lumo.Units.shortDuration }
    }

    T.Overlay.modal: Rectangle {
        color: Private.Style.dimColor(Lumo.Theme)
        Behavior on opacity {
            NumberAnimation { duration: Lumo.Units.longDuration }
        }
    }

    background: Lumo.ShadowedRectangle {
        // The surface of a sheet: a dialog and a sheet stand on the same kind of paper.
        Lumo.Theme.colorSet: Lumo.Theme.View
        Lumo.Theme.inherit: false
        color: Lumo.Theme.backgroundColor
        radius: Private.Style.largeRadius
        shadow.size: Private.Style.shadowSize(Private.Style.dialogElevation)
        shadow.yOffset: Private.Style.shadowYOffset(Private.Style.dialogElevation)
        shadow.color: Private.Style.shadowColor(Private.Style.dialogElevation)
    }

    header: T.Control {
        Lumo.Theme.colorSet: Lumo.Theme.View
        Lumo.Theme.inherit: false
        visible: root.title.length > 0 || root.subtitle.length > 0 || root.showCloseButton
        implicitWidth: visible ? implicitContentWidth + leftPadding + rightPadding : 0
        implicitHeight: visible ? implicitContentHeight + topPadding + bottomPadding : 0
        padding: Lumo.Units.largeSpacing
        leftPadding: Lumo.Units.largeSpacing * 2
        contentItem: RowLayout {
            spacing: Lumo.Units.largeSpacing
            LayoutMirroring.enabled: root.mirrored
            ColumnLayout {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignVCenter
                spacing: 0
                Lumo.Heading {
                    Layout.fillWidth: true
                    level: 2
                    text: root.title
                    visible: text.length > 0
                    wrapMode: Text.NoWrap
                    elide: Text.ElideRight
                }
                Lumo.Label {
                    Layout.fillWidth: true
                    text: root.subtitle
                    visible: text.length > 0
                    color: Private.Style.secondaryTextColor(Lumo.Theme)
                    wrapMode: Text.NoWrap
                }
            }
            Private.PopupCloseButton {
                objectName: "dialogCloseButton"
                Layout.alignment: Qt.AlignTop
                visible: root.showCloseButton
                onClicked: root.reject()
            }
        }
    }

    /*! \internal One dialog for screen readers, named after the title. */
    property QtObject __accessible: Private.PopupAccessible {
        popup: root
        name: root.title
        description: root.subtitle
    }

    contentItem: Private.PopupScroller {
        id: scroller
        objectName: "dialogScroller"
        Lumo.Theme.colorSet: Lumo.Theme.View
        Lumo.Theme.inherit: false
    }

    footer: T.DialogButtonBox {
        id: buttonBox
        objectName: "dialogButtonBox"
        visible: count > 0
        implicitWidth: visible ? Math.max(implicitBackgroundWidth + leftInset + rightInset,
                                          implicitContentWidth + leftPadding + rightPadding) : 0
        implicitHeight: visible ? Math.max(implicitBackgroundHeight + topInset + bottomInset,
                                           implicitContentHeight + topPadding + bottomPadding) : 0
        padding: Lumo.Units.largeSpacing * 2
        topPadding: Lumo.Units.largeSpacing
        spacing: Lumo.Units.largeSpacing
        alignment: Qt.AlignRight

        delegate: Private.Button {
            flat: root.flatFooterButtons
            // The dialog's main action is marked with the accent.
            highlighted: T.DialogButtonBox.buttonRole === T.DialogButtonBox.AcceptRole
                         || T.DialogButtonBox.buttonRole === T.DialogButtonBox.YesRole
        }

        contentItem: ListView {
            implicitWidth: contentWidth
            implicitHeight: Lumo.Units.gridUnit * 1.75
            model: buttonBox.contentModel
            spacing: buttonBox.spacing
            orientation: ListView.Horizontal
            boundsBehavior: Flickable.StopAtBounds
            snapMode: ListView.SnapToItem
        }

        Repeater {
            model: root.customFooterActions
            delegate: Private.Button {
                action: modelData
                flat: root.flatFooterButtons
                visible: modelData.visible !== false
                T.DialogButtonBox.buttonRole: T.DialogButtonBox.ActionRole
            }
        }
    }
}

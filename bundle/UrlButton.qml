// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import org.zeq.lumorana 2.20 as Lumo
import org.zeq.lumorana.private 2.21 as LumoPrivate
import "private" as Private

/*!
    \qmltype UrlButton
    \ingroup lumorana-text
    \inqmlmodule org.zeq.lumorana
    \inherits LinkButton
    \since 2.6
    \brief A link that opens a URL, and offers to copy it.

    A click opens \l url with the system's handler for it, when its scheme is \c http,
    \c https, \c mailto or one of \l allowedSchemes; a URL of any other scheme (such as
    \c javascript:, \c file: or \c data:), or of none, is not opened, and a warning says so.
    The text is the URL unless another is given. A right click or a long press opens a menu whose entry copies the link to the
    clipboard.

    \snippet UrlButton.qml 0

    \shots UrlButton

    \sa Label, Heading, SelectableLabel, LinkButton, ActionTextField, SearchField, PasswordField,
        InputMethod, SpellChecking, MnemonicData, {Text and fields}
*/
Lumo.LinkButton {
    id: root

    /*! The URL opened on a click. */
    property string url

    /*!
        \since 2.21
        More URL schemes that a click opens, besides \c http, \c https and \c mailto, for
        example \c{["tel", "sms"]}. Schemes are compared without regard to case.
    */
    property var allowedSchemes: []

    text: url
    enabled: url.length > 0
    acceptedButtons: Qt.LeftButton | Qt.RightButton
    Accessible.description: url !== text ? url : ""

    onPressed: mouse => {
        if (mouse && mouse.button === Qt.RightButton) {
            menu.popup()
        }
    }
    onClicked: mouse => {
        if (!mouse || mouse.button === Qt.LeftButton) {
            LumoPrivate.UrlOpenerPrivate.openExternally(root, url, root.allowedSchemes)
        }
    }
    mouseArea.onPressAndHold: menu.popup()

    Private.Menu {
        id: menu
        Private.MenuItem {
            objectName: "copyLinkItem"
            icon.name: "edit-copy"
            text: qsTr("Copy Link to Clipboard")
            onTriggered: LumoPrivate.CopyHelperPrivate.copyTextToClipboard(root.url)
        }
    }
}

import QtQuick 2.15
import org.zeq.lumorana 2.20 as Lumo
import org.zeq.lumorana.private 2.6 as LumoPrivate
import "private" as Private

/*!
    \qmltype UrlButton
    \inqmlmodule org.zeq.lumorana
    \inherits LinkButton
    \since 2.6
    \brief A link that opens a URL, and offers to copy it.

    A click opens \l url with \c Qt.openUrlExternally(). The text is the URL unless another
    is given. A right click or a long press opens a menu whose entry copies the link to the
    clipboard.

    \snippet UrlButton.qml 0
*/
Lumo.LinkButton {
    id: root

    /*! The URL opened on a click. */
    property string url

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
            Qt.openUrlExternally(url)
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

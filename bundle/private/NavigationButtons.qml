import QtQuick 2.15
import QtQuick.Layouts 1.15
import QtQuick.Controls 2.15 as QQC2
import org.zeq.lumorana 2.20 as Lumo
import "." as Private

// The leading buttons of an application header: the menu button that opens a modal global
// drawer, then back and forward when the page row has somewhere to go.
// A Row, not a layout: nested in the header's layout, a layout whose buttons appear while the
// header measures it had the header count its items twice, so a phone's title was cut short.
Row {
    id: root

    property Item pageRow
    property int buttons: pageRow ? pageRow.globalToolBar.showNavigationButtons
                                  : Lumo.ApplicationHeaderStyle.ShowBackButton | Lumo.ApplicationHeaderStyle.ShowForwardButton
    readonly property QtObject __application: Private.Style.applicationOf(root)
    readonly property var __drawer: __application && __application.globalDrawer ? __application.globalDrawer : null

    readonly property alias menuButton: menu
    readonly property alias backButton: back
    readonly property alias forwardButton: forward

    // What each button wants, apart from the row's own visibility.
    readonly property bool showMenu: __drawer !== null && __drawer.modal && __drawer.enabled
    readonly property bool showBack: pageRow !== null && (buttons & Lumo.ApplicationHeaderStyle.ShowBackButton) !== 0
                                     && pageRow.canGoBack
    readonly property bool showForward: pageRow !== null && (buttons & Lumo.ApplicationHeaderStyle.ShowForwardButton) !== 0
                                        && pageRow.canGoForward

    spacing: 0
    visible: showMenu || showBack || showForward

    Private.ToolButton {
        id: menu
        objectName: "menuButton"
        visible: root.showMenu
        icon.source: Qt.resolvedUrl("../icons/application-menu.svg")
        display: QQC2.AbstractButton.IconOnly
        // A click leaves the focus where it was, for the drawer or page to give back.
        focusPolicy: Qt.TabFocus
        text: qsTr("Open Menu")
        QQC2.ToolTip.text: text
        QQC2.ToolTip.visible: hovered
        QQC2.ToolTip.delay: Lumo.Units.toolTipDelay
        onClicked: root.__drawer.open()
        // While shown, the drawer keeps no handle of its own over the content.
        property var __markedDrawer: null
        onVisibleChanged: Private.Style.markHeaderOpener(menu, root.__drawer, visible)
        Component.onCompleted: Private.Style.markHeaderOpener(menu, root.__drawer, visible)
        Component.onDestruction: Private.Style.markHeaderOpener(menu, null, false)
    }
    on__DrawerChanged: Private.Style.markHeaderOpener(menu, __drawer, menu.visible)
    Private.ToolButton {
        id: back
        objectName: "backButton"
        visible: root.showBack
        icon.name: root.LayoutMirroring.enabled ? "go-next" : "go-previous"
        display: QQC2.AbstractButton.IconOnly
        // A click leaves the focus where it was, for the drawer or page to give back.
        focusPolicy: Qt.TabFocus
        text: qsTr("Back")
        QQC2.ToolTip.text: text
        QQC2.ToolTip.visible: hovered
        QQC2.ToolTip.delay: Lumo.Units.toolTipDelay
        onClicked: root.pageRow.goBack()
    }
    Private.ToolButton {
        id: forward
        objectName: "forwardButton"
        visible: root.showForward
        icon.name: root.LayoutMirroring.enabled ? "go-previous" : "go-next"
        display: QQC2.AbstractButton.IconOnly
        // A click leaves the focus where it was, for the drawer or page to give back.
        focusPolicy: Qt.TabFocus
        text: qsTr("Forward")
        QQC2.ToolTip.text: text
        QQC2.ToolTip.visible: hovered
        QQC2.ToolTip.delay: Lumo.Units.toolTipDelay
        onClicked: root.pageRow.goForward()
    }
}

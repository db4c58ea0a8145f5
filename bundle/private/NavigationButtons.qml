// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Layouts 1.15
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

    Private.HeaderButton {
        id: menu
        objectName: "menuButton"
        visible: root.showMenu
        icon.source: Qt.resolvedUrl("../icons/application-menu.svg")
        text: qsTr("Open Menu")
        opensDrawer: root.__drawer
        onClicked: root.__drawer.open()
    }
    Private.HeaderButton {
        id: back
        objectName: "backButton"
        visible: root.showBack
        icon.name: root.LayoutMirroring.enabled ? "go-next" : "go-previous"
        text: qsTr("Back")
        onClicked: root.pageRow.goBack()
    }
    Private.HeaderButton {
        id: forward
        objectName: "forwardButton"
        visible: root.showForward
        icon.name: root.LayoutMirroring.enabled ? "go-previous" : "go-next"
        text: qsTr("Forward")
        onClicked: root.pageRow.goForward()
    }
}

// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import org.zeq.lumorana 2.20 as Lumo
import "." as Private

// An icon button of an application header (menu, back, forward, context drawer): named by its
// tooltip, leaving the focus where it was when clicked, a finger's size in tablet mode.
Private.ToolButton {
    id: button

    // The drawer this button opens, if it opens one: while the button is shown, the drawer
    // floats no handle of its own over the content.
    property var opensDrawer: null
    property var __markedDrawer: null
    onVisibleChanged: Private.Style.markHeaderOpener(button, opensDrawer, visible)
    onOpensDrawerChanged: Private.Style.markHeaderOpener(button, opensDrawer, visible)
    Component.onCompleted: Private.Style.markHeaderOpener(button, opensDrawer, visible)
    Component.onDestruction: Private.Style.markHeaderOpener(button, null, false)

    implicitWidth: Private.Style.touchSize(Math.max(implicitBackgroundWidth + leftInset + rightInset,
                                                    implicitContentWidth + leftPadding + rightPadding))
    implicitHeight: Private.Style.touchSize(Math.max(implicitBackgroundHeight + topInset + bottomInset,
                                                     implicitContentHeight + topPadding + bottomPadding))
    display: QQC2.AbstractButton.IconOnly
    // A click leaves the focus where it was, for the drawer or page to give back.
    focusPolicy: Qt.TabFocus
    QQC2.ToolTip.text: text
    QQC2.ToolTip.visible: hovered
    QQC2.ToolTip.delay: Lumo.Units.toolTipDelay
}

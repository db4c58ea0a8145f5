import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import org.zeq.lumorana 2.20 as Lumo
import "." as Private

// The header button that opens the application's context drawer, where a page's contextual
// actions live; shown while that drawer is enabled.
Private.ToolButton {
    id: control

    readonly property var drawer: {
        const application = Private.Style.applicationOf(control)
        return application && application.contextDrawer ? application.contextDrawer : null
    }

    objectName: "contextDrawerButton"
    visible: drawer !== null && drawer.enabled
    icon.name: "overflow-menu"
    display: QQC2.AbstractButton.IconOnly
    focusPolicy: Qt.TabFocus
    QQC2.ToolTip.text: text
    QQC2.ToolTip.visible: hovered
    QQC2.ToolTip.delay: Lumo.Units.toolTipDelay
    onClicked: drawer.open()

    // While shown, the drawer keeps no handle of its own over the content.
    property var __markedDrawer: null
    onVisibleChanged: Private.Style.markHeaderOpener(control, drawer, visible)
    onDrawerChanged: Private.Style.markHeaderOpener(control, drawer, visible)
    Component.onCompleted: Private.Style.markHeaderOpener(control, drawer, visible)
    Component.onDestruction: Private.Style.markHeaderOpener(control, null, false)
}

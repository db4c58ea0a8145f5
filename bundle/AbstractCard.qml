import QtQuick 2.15
import QtQuick.Layouts 1.15
import QtQuick.Controls 2.15 as QQC2
import org.zeq.lumorana 2.20 as Lumo
import "private" as Private

// A raised surface: optional header, the children stacked in a column, optional footer.
QQC2.Control {
    id: root

    default property alias content: body.data
    property Item header
    property Item footer
    property bool showClickFeedback: false
    property bool highlighted: false
    readonly property bool pressed: clickArea.pressed

    signal clicked()

    Lumo.Theme.colorSet: Lumo.Theme.View
    Lumo.Theme.inherit: false

    hoverEnabled: showClickFeedback
    padding: Lumo.Units.largeSpacing
    implicitWidth: Math.max(Lumo.Units.gridUnit * 10, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: implicitContentHeight + topPadding + bottomPadding

    background: Lumo.ShadowedRectangle {
        radius: Lumo.Units.smallSpacing * 1.5
        color: Private.Style.stateBackground(Lumo.Theme, root.showClickFeedback && root.pressed,
                                             root.highlighted, root.showClickFeedback && root.hovered)
        border.width: 1
        border.color: Private.Style.borderColor(Lumo.Theme)
        shadow.size: Lumo.Units.largeSpacing
        shadow.yOffset: 2
        shadow.color: Qt.rgba(0, 0, 0, 0.18)
    }

    contentItem: ColumnLayout {
        spacing: Lumo.Units.largeSpacing

        Item {
            id: headerSlot
            Layout.fillWidth: true
            Layout.preferredHeight: root.header ? root.header.implicitHeight : 0
            visible: root.header !== null && root.header.visible
            // A header that asks for it reaches the card's edges.
            readonly property bool fullWidth: root.header !== null && root.header.fullWidth === true
            Layout.leftMargin: fullWidth ? -root.leftPadding : 0
            Layout.rightMargin: fullWidth ? -root.rightPadding : 0
            Layout.topMargin: fullWidth ? -root.topPadding : 0
        }
        ColumnLayout {
            id: body
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: Lumo.Units.smallSpacing
        }
        Item {
            id: footerSlot
            Layout.fillWidth: true
            Layout.preferredHeight: root.footer ? root.footer.implicitHeight : 0
            visible: root.footer !== null && root.footer.visible
        }
    }

    function __place(item, slot) {
        if (!item) {
            return
        }
        item.parent = slot
        item.x = 0
        item.width = Qt.binding(function() { return slot.width })
        item.height = Qt.binding(function() { return slot.height })
    }
    onHeaderChanged: __place(header, headerSlot)
    onFooterChanged: __place(footer, footerSlot)
    Component.onCompleted: {
        __place(header, headerSlot)
        __place(footer, footerSlot)
    }

    MouseArea {
        id: clickArea
        anchors.fill: parent
        z: -1
        enabled: root.showClickFeedback
        onClicked: root.clicked()
    }
}

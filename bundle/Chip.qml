import QtQuick 2.15
import QtQuick.Layouts 1.15
import QtQuick.Controls 2.15 as QQC2
import org.zeq.lumorana 2.20 as Lumo

// A small rounded button for a tag or filter, optionally checkable and closable.
QQC2.AbstractButton {
    id: root

    property bool closable: true

    signal removed()

    readonly property color __accent: checked ? Lumo.Theme.highlightColor : Lumo.Theme.textColor

    Lumo.Theme.colorSet: Lumo.Theme.Button
    checkable: true
    hoverEnabled: true
    padding: Lumo.Units.smallSpacing
    leftPadding: Lumo.Units.smallSpacing * 2
    rightPadding: closable ? Lumo.Units.smallSpacing : Lumo.Units.smallSpacing * 2
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: Math.max(Lumo.Units.gridUnit * 1.5, implicitContentHeight + topPadding + bottomPadding)
    icon.width: Lumo.Units.iconSizes.small
    icon.height: Lumo.Units.iconSizes.small

    background: Rectangle {
        radius: height / 2
        color: root.checked ? Qt.tint(Lumo.Theme.backgroundColor, Qt.rgba(Lumo.Theme.highlightColor.r, Lumo.Theme.highlightColor.g, Lumo.Theme.highlightColor.b, 0.2))
             : root.hovered ? Qt.tint(Lumo.Theme.backgroundColor, Qt.rgba(Lumo.Theme.hoverColor.r, Lumo.Theme.hoverColor.g, Lumo.Theme.hoverColor.b, 0.1))
             : Lumo.Theme.backgroundColor
        border.width: 1
        border.color: root.checked ? Lumo.Theme.highlightColor
                    : Qt.tint(Lumo.Theme.backgroundColor, Qt.rgba(Lumo.Theme.textColor.r, Lumo.Theme.textColor.g, Lumo.Theme.textColor.b, 0.3))
    }

    contentItem: RowLayout {
        spacing: Lumo.Units.smallSpacing
        Lumo.Icon {
            visible: root.icon.name.length > 0 || root.icon.source.toString().length > 0
            source: root.icon.name.length > 0 ? root.icon.name : root.icon.source
            implicitWidth: root.icon.width
            implicitHeight: root.icon.height
            isMask: true
            color: root.__accent
        }
        Lumo.Label {
            text: root.text
            color: root.__accent
            wrapMode: Text.NoWrap
        }
        Lumo.Icon {
            visible: root.closable
            source: "window-close"
            implicitWidth: Lumo.Units.iconSizes.small
            implicitHeight: implicitWidth
            isMask: true
            color: closeArea.containsMouse ? Lumo.Theme.negativeTextColor : root.__accent
            MouseArea {
                id: closeArea
                anchors.fill: parent
                hoverEnabled: true
                onClicked: root.removed()
            }
            Accessible.role: Accessible.Button
            Accessible.name: qsTr("Remove")
        }
    }
}

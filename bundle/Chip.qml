import QtQuick 2.15
import QtQuick.Layouts 1.15
import QtQuick.Controls 2.15 as QQC2
import org.zeq.lumorana 2.20 as Lumo
import "private" as Private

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
        color: Private.Style.stateBackground(Lumo.Theme, false, root.checked, root.hovered)
        border.width: 1
        border.color: root.checked ? Lumo.Theme.highlightColor
                    : Private.Style.strongBorderColor(Lumo.Theme)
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

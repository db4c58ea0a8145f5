import QtQuick 2.15
import QtQuick.Layouts 1.15
import QtQuick.Controls 2.15 as QQC2
import org.zeq.lumorana 2.20 as Lumo
import "private" as Private

// A list row: icon, a label with an optional subtitle, and an optional trailing item. As a list
// delegate, give it the list's width; inside a DelegateRecycler the recycler sizes it.
QQC2.ItemDelegate {
    id: root

    property string label: text
    property string subtitle
    property var iconSource: icon.name.length > 0 ? icon.name : icon.source
    property int iconSize: subtitle.length > 0 ? Lumo.Units.iconSizes.medium : Lumo.Units.iconSizes.smallMedium
    property Item trailing
    property bool separatorVisible: true
    property bool bold: false

    readonly property color __textColor: root.highlighted || root.down ? Lumo.Theme.highlightedTextColor : Lumo.Theme.textColor

    Lumo.Theme.colorSet: Lumo.Theme.View
    padding: Lumo.Units.smallSpacing * 2
    leftPadding: Lumo.Units.largeSpacing
    rightPadding: Lumo.Units.largeSpacing
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: Math.max(Lumo.Units.gridUnit * 2, implicitContentHeight + topPadding + bottomPadding)

    background: Rectangle {
        color: root.highlighted || root.down ? Lumo.Theme.highlightColor
             : root.hovered ? Private.Style.hoverBackground(Lumo.Theme)
             : Lumo.Theme.backgroundColor
        Lumo.Separator {
            visible: root.separatorVisible && !root.highlighted
            anchors {
                left: parent.left
                right: parent.right
                bottom: parent.bottom
                leftMargin: root.leftPadding
                rightMargin: root.rightPadding
            }
        }
    }

    contentItem: RowLayout {
        spacing: Lumo.Units.largeSpacing

        Lumo.Icon {
            visible: root.iconSource !== undefined && root.iconSource !== null && root.iconSource.toString().length > 0
            source: visible ? root.iconSource : ""
            implicitWidth: root.iconSize
            implicitHeight: root.iconSize
            selected: root.highlighted || root.down
            color: root.icon.color
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 0
            Lumo.Label {
                Layout.fillWidth: true
                text: root.label
                color: root.__textColor
                font.weight: root.bold ? Font.Bold : Font.Normal
                wrapMode: Text.NoWrap
                maximumLineCount: 1
            }
            Lumo.Label {
                Layout.fillWidth: true
                visible: text.length > 0
                text: root.subtitle
                color: root.__textColor
                opacity: 0.7
                font: Lumo.Theme.smallFont
                wrapMode: Text.NoWrap
                maximumLineCount: 1
            }
        }
        Item {
            id: trailingSlot
            visible: root.trailing !== null
            implicitWidth: root.trailing ? root.trailing.implicitWidth : 0
            implicitHeight: root.trailing ? root.trailing.implicitHeight : 0
        }
    }

    onTrailingChanged: {
        if (trailing) {
            trailing.parent = trailingSlot
            trailing.anchors.centerIn = trailingSlot
        }
    }
    Component.onCompleted: trailingChanged()
}

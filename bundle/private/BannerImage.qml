import QtQuick 2.15
import QtQuick.Layouts 1.15
import org.zeq.lumorana 2.20 as Lumo

// The picture and title at the top of a card.
Lumo.ShadowedImage {
    id: root

    property string title
    property string titleIcon
    property int titleLevel: 2
    readonly property bool hasImage: source.toString().length > 0

    visible: hasImage || title.length > 0
    implicitHeight: hasImage ? Lumo.Units.gridUnit * 7 : titleRow.implicitHeight

    RowLayout {
        id: titleRow
        anchors {
            left: parent.left
            right: parent.right
            bottom: parent.bottom
            margins: root.hasImage ? Lumo.Units.largeSpacing : 0
        }
        spacing: Lumo.Units.smallSpacing
        visible: root.title.length > 0
        Lumo.Icon {
            source: root.titleIcon
            visible: root.titleIcon.length > 0
            implicitWidth: Lumo.Units.iconSizes.medium
            implicitHeight: implicitWidth
        }
        Lumo.Heading {
            Layout.fillWidth: true
            level: root.titleLevel
            text: root.title
            // Light text over pictures, theme text otherwise.
            color: root.hasImage ? "white" : Lumo.Theme.textColor
            style: root.hasImage ? Text.Raised : Text.Normal
            styleColor: Qt.rgba(0, 0, 0, 0.5)
        }
    }
}

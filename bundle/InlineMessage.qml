import QtQuick 2.15
import QtQuick.Layouts 1.15
import QtQuick.Controls 2.15 as QQC2
import org.zeq.lumorana 2.20 as Lumo
import "private" as Private

// A message shown inside the content: information, success, warning or error, with actions.
QQC2.Control {
    id: root

    // Lumo.MessageType.Information, Positive, Warning or Error.
    property int type: Lumo.MessageType.Information
    property string text
    property string iconSource
    property bool showCloseButton: false
    // Lumo.Action objects shown at the message's end.
    property list<QtObject> actions

    signal linkActivated(string link)

    readonly property color __tone: {
        switch (type) {
        case Lumo.MessageType.Positive: return Lumo.Theme.positiveTextColor
        case Lumo.MessageType.Warning: return Lumo.Theme.neutralTextColor
        case Lumo.MessageType.Error: return Lumo.Theme.negativeTextColor
        default: return Lumo.Theme.activeTextColor
        }
    }
    readonly property string __icon: {
        if (iconSource.length > 0) {
            return iconSource
        }
        switch (type) {
        case Lumo.MessageType.Positive: return "dialog-positive"
        case Lumo.MessageType.Warning: return "dialog-warning"
        case Lumo.MessageType.Error: return "dialog-error"
        default: return "dialog-information"
        }
    }

    Lumo.Theme.colorSet: Lumo.Theme.Window
    padding: Lumo.Units.smallSpacing * 2
    implicitWidth: Lumo.Units.gridUnit * 16
    implicitHeight: implicitContentHeight + topPadding + bottomPadding

    background: Rectangle {
        radius: Lumo.Units.smallSpacing
        color: Private.Style.toneBackground(Lumo.Theme, root.__tone)
        border.width: 1
        border.color: root.__tone
    }

    contentItem: RowLayout {
        spacing: Lumo.Units.smallSpacing * 2

        Lumo.Icon {
            Layout.alignment: Qt.AlignTop
            implicitWidth: Lumo.Units.iconSizes.smallMedium
            implicitHeight: implicitWidth
            source: root.__icon
            isMask: true
            color: root.__tone
        }
        Lumo.Label {
            Layout.fillWidth: true
            text: root.text
            textFormat: Text.StyledText
            onLinkActivated: root.linkActivated(link)
        }
        Lumo.ActionToolBar {
            Layout.alignment: Qt.AlignVCenter
            Layout.preferredWidth: implicitWidth
            Layout.maximumWidth: root.availableWidth / 2
            visible: root.actions.length > 0
            actions: root.actions
            alignment: Qt.AlignRight
        }
        QQC2.ToolButton {
            Layout.alignment: Qt.AlignTop
            visible: root.showCloseButton
            icon.name: "window-close"
            display: QQC2.AbstractButton.IconOnly
            text: qsTr("Close")
            onClicked: root.visible = false
        }
    }
}

import QtQuick 2.15
import QtQuick.Layouts 1.15
import QtQuick.Controls 2.15 as QQC2
import org.zeq.lumorana 2.20 as Lumo

// What an empty view shows instead of content: an icon, a short text, an explanation and an
// optional action that helps.
ColumnLayout {
    id: root

    property string text
    property string explanation
    property string iconName
    property QtObject helpfulAction

    spacing: Lumo.Units.largeSpacing

    Lumo.Icon {
        Layout.alignment: Qt.AlignHCenter
        visible: root.iconName.length > 0
        implicitWidth: Lumo.Units.iconSizes.huge
        implicitHeight: implicitWidth
        source: root.iconName
        isMask: true
        color: Lumo.Theme.disabledTextColor
    }
    Lumo.Heading {
        Layout.fillWidth: true
        Layout.maximumWidth: Lumo.Units.gridUnit * 20
        Layout.alignment: Qt.AlignHCenter
        level: 2
        text: root.text
        horizontalAlignment: Text.AlignHCenter
        color: Lumo.Theme.disabledTextColor
        visible: text.length > 0
    }
    Lumo.Label {
        Layout.fillWidth: true
        Layout.maximumWidth: Lumo.Units.gridUnit * 20
        Layout.alignment: Qt.AlignHCenter
        text: root.explanation
        horizontalAlignment: Text.AlignHCenter
        color: Lumo.Theme.disabledTextColor
        visible: text.length > 0
    }
    QQC2.Button {
        Layout.alignment: Qt.AlignHCenter
        visible: root.helpfulAction !== null && root.helpfulAction.visible !== false
        action: root.helpfulAction instanceof QQC2.Action ? root.helpfulAction : null
    }
}

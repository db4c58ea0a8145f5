import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import org.zeq.lumorana 2.20 as Lumo

// A text field for passwords with a button that shows or hides what was typed.
QQC2.TextField {
    id: root

    property bool showPassword: false

    echoMode: showPassword ? TextInput.Normal : TextInput.Password
    placeholderText: qsTr("Password")
    selectByMouse: true
    color: Lumo.Theme.textColor
    placeholderTextColor: Lumo.Theme.disabledTextColor
    selectionColor: Lumo.Theme.highlightColor
    selectedTextColor: Lumo.Theme.highlightedTextColor
    rightPadding: Lumo.Units.iconSizes.small + Lumo.Units.smallSpacing * 3
    implicitWidth: Lumo.Units.gridUnit * 12
    inputMethodHints: Qt.ImhHiddenText | Qt.ImhSensitiveData | Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText

    Lumo.Icon {
        anchors {
            right: parent.right
            rightMargin: Lumo.Units.smallSpacing * 2
            verticalCenter: parent.verticalCenter
        }
        width: Lumo.Units.iconSizes.small
        height: width
        source: root.showPassword ? "view-hidden" : "view-visible"
        isMask: true
        color: toggleArea.containsMouse ? Lumo.Theme.textColor : Lumo.Theme.disabledTextColor
        MouseArea {
            id: toggleArea
            anchors.fill: parent
            anchors.margins: -Lumo.Units.smallSpacing
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: root.showPassword = !root.showPassword
        }
        Accessible.role: Accessible.Button
        Accessible.name: root.showPassword ? qsTr("Hide Password") : qsTr("Show Password")
    }
}

import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import org.zeq.lumorana 2.20 as Lumo

// A text field for searching: a search icon, a clear button, and accepted() after a pause in
// typing when autoAccept is on.
QQC2.TextField {
    id: root

    property bool autoAccept: true
    property int delay: Lumo.Units.humanMoment / 4

    placeholderText: qsTr("Search…")
    selectByMouse: true
    color: Lumo.Theme.textColor
    placeholderTextColor: Lumo.Theme.disabledTextColor
    selectionColor: Lumo.Theme.highlightColor
    selectedTextColor: Lumo.Theme.highlightedTextColor
    leftPadding: Lumo.Units.iconSizes.small + Lumo.Units.smallSpacing * 3
    rightPadding: Lumo.Units.iconSizes.small + Lumo.Units.smallSpacing * 3
    implicitWidth: Lumo.Units.gridUnit * 12
    inputMethodHints: Qt.ImhNoPredictiveText
    Accessible.searchEdit: true

    onTextChanged: {
        if (autoAccept) {
            acceptTimer.restart()
        }
    }
    onAccepted: acceptTimer.stop()

    Timer {
        id: acceptTimer
        interval: root.delay
        onTriggered: root.accepted()
    }

    Lumo.Icon {
        anchors {
            left: parent.left
            leftMargin: Lumo.Units.smallSpacing * 2
            verticalCenter: parent.verticalCenter
        }
        width: Lumo.Units.iconSizes.small
        height: width
        source: "edit-find"
        isMask: true
        color: Lumo.Theme.disabledTextColor
    }

    Lumo.Icon {
        id: clearIcon
        anchors {
            right: parent.right
            rightMargin: Lumo.Units.smallSpacing * 2
            verticalCenter: parent.verticalCenter
        }
        width: Lumo.Units.iconSizes.small
        height: width
        visible: root.text.length > 0
        source: "edit-clear"
        isMask: true
        color: clearArea.containsMouse ? Lumo.Theme.textColor : Lumo.Theme.disabledTextColor
        MouseArea {
            id: clearArea
            anchors.fill: parent
            anchors.margins: -Lumo.Units.smallSpacing
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: {
                root.clear()
                root.accepted()
                root.forceActiveFocus()
            }
        }
    }
}

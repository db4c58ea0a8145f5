// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Layouts 1.15
import org.zeq.lumorana 2.20 as Lumo

Lumo.ScrollablePage {
    title: qsTr("Units")

    component Measure: RowLayout {
        property string name
        property real size
        // What the bar stands for; lengths are drawn at their size.
        property string caption: size + " px"
        spacing: Lumo.Units.largeSpacing
        Lumo.Label {
            Layout.preferredWidth: Lumo.Units.gridUnit * 8
            text: parent.name
        }
        Rectangle {
            Layout.preferredWidth: Math.max(1, Math.min(parent.size, Lumo.Units.gridUnit * 16))
            Layout.preferredHeight: Lumo.Units.smallSpacing * 2
            color: Lumo.Theme.highlightColor
            radius: 2
        }
        Lumo.Label {
            text: parent.caption
            opacity: 0.8
        }
    }

    Lumo.Heading { level: 3; text: qsTr("Lengths") }
    Measure { name: "gridUnit"; size: Lumo.Units.gridUnit }
    Measure { name: "smallSpacing"; size: Lumo.Units.smallSpacing }
    Measure { name: "mediumSpacing"; size: Lumo.Units.mediumSpacing }
    Measure { name: "largeSpacing"; size: Lumo.Units.largeSpacing }

    Lumo.Heading { level: 3; text: qsTr("Icon sizes") }
    Flow {
        Layout.fillWidth: true
        spacing: Lumo.Units.largeSpacing
        Repeater {
            model: [{ n: "small", s: Lumo.Units.iconSizes.small }, { n: "smallMedium", s: Lumo.Units.iconSizes.smallMedium },
                    { n: "medium", s: Lumo.Units.iconSizes.medium }, { n: "large", s: Lumo.Units.iconSizes.large },
                    { n: "huge", s: Lumo.Units.iconSizes.huge }]
            delegate: Column {
                spacing: Lumo.Units.smallSpacing
                Lumo.Icon {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: modelData.s
                    height: modelData.s
                    source: "favorite"
                }
                Lumo.Label {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: modelData.n + " " + modelData.s
                    font: Lumo.Theme.smallFont
                }
            }
        }
    }

    Lumo.Heading { level: 3; text: qsTr("Durations (one pixel for four milliseconds)") }
    Measure { name: "veryShortDuration"; size: Lumo.Units.veryShortDuration / 4; caption: Lumo.Units.veryShortDuration + " ms" }
    Measure { name: "shortDuration"; size: Lumo.Units.shortDuration / 4; caption: Lumo.Units.shortDuration + " ms" }
    Measure { name: "longDuration"; size: Lumo.Units.longDuration / 4; caption: Lumo.Units.longDuration + " ms" }
    Measure { name: "veryLongDuration"; size: Lumo.Units.veryLongDuration / 4; caption: Lumo.Units.veryLongDuration + " ms" }

    Rectangle {
        id: mover
        Layout.preferredWidth: Lumo.Units.gridUnit * 2
        Layout.preferredHeight: Lumo.Units.gridUnit * 2
        Layout.leftMargin: shifted ? Lumo.Units.gridUnit * 12 : 0
        property bool shifted: false
        radius: width / 2
        color: Lumo.Theme.highlightColor
        Behavior on Layout.leftMargin {
            NumberAnimation { duration: Lumo.Units.longDuration; easing.type: Easing.InOutQuad }
        }
        MouseArea {
            anchors.fill: parent
            onClicked: mover.shifted = !mover.shifted
        }
    }
    Lumo.Label {
        Layout.fillWidth: true
        text: qsTr("Click the dot: it moves in longDuration (%1 ms). Wheel scrolling moves %2 lines a notch.")
            .arg(Lumo.Units.longDuration).arg(Qt.styleHints.wheelScrollLines)
    }
}

// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Layouts 1.15
import QtQuick.Controls 2.15 as QQC2
import org.zeq.lumorana 2.20 as Lumo

Lumo.ScrollablePage {
    id: page
    title: qsTr("Toolbars")

    property string lastAction: ""

    // The title bar holds these too: narrow the window and they fold into its menu.
    actions: [
        Lumo.Action { icon.name: "document-new"; text: qsTr("New"); onTriggered: page.lastAction = text },
        Lumo.Action { icon.name: "document-save"; text: qsTr("Save"); onTriggered: page.lastAction = text },
        Lumo.Action { icon.name: "edit-undo"; text: qsTr("Undo"); onTriggered: page.lastAction = text }
    ]

    readonly property list<QtObject> manyActions: [
        Lumo.Action { icon.name: "document-new"; text: qsTr("New"); onTriggered: page.lastAction = text },
        Lumo.Action { icon.name: "document-save"; text: qsTr("Save"); displayHint: Lumo.DisplayHint.KeepVisible; onTriggered: page.lastAction = text },
        Lumo.Action { icon.name: "edit-copy"; text: qsTr("Copy"); onTriggered: page.lastAction = text },
        Lumo.Action { icon.name: "edit-undo"; text: qsTr("Undo"); displayHint: Lumo.DisplayHint.IconOnly; onTriggered: page.lastAction = text },
        Lumo.Action { icon.name: "edit-find"; text: qsTr("Find"); onTriggered: page.lastAction = text },
        Lumo.Action { icon.name: "mail-message"; text: qsTr("Send"); onTriggered: page.lastAction = text },
        Lumo.Action { icon.name: "edit-delete"; text: qsTr("Delete"); onTriggered: page.lastAction = text },
        Lumo.Action { icon.name: "configure"; text: qsTr("Settings"); displayHint: Lumo.DisplayHint.AlwaysHide; onTriggered: page.lastAction = text },
        Lumo.Action { icon.name: "help-about"; text: qsTr("About"); displayHint: Lumo.DisplayHint.AlwaysHide; onTriggered: page.lastAction = text }
    ]

    component Bar: Rectangle {
        property alias barWidth: holder.width
        property alias caption: label.text
        Layout.fillWidth: true
        implicitHeight: column.implicitHeight + Lumo.Units.smallSpacing * 2
        color: Qt.tint(Lumo.Theme.backgroundColor, Qt.rgba(0, 0, 0, 0.03))
        radius: Lumo.Units.smallSpacing
        ColumnLayout {
            id: column
            anchors.fill: parent
            anchors.margins: Lumo.Units.smallSpacing
            Lumo.Label { id: label; font: Lumo.Theme.smallFont }
            Item {
                id: holder
                implicitHeight: bar.implicitHeight
                Layout.preferredWidth: width
                Rectangle {
                    anchors.fill: parent
                    color: "transparent"
                    border.color: Lumo.Theme.alternateBackgroundColor
                }
                Lumo.ActionToolBar {
                    id: bar
                    anchors.fill: parent
                    actions: page.manyActions
                }
            }
        }
    }

    Lumo.Label {
        Layout.fillWidth: true
        text: qsTr("The same nine actions in rows of different widths. \"Save\" keeps visible, \"Undo\" shows its icon only, \"Settings\" and \"About\" always live in the menu.")
    }

    RowLayout {
        Lumo.Label { text: qsTr("Width") }
        QQC2.Slider {
            id: widthSlider
            Accessible.name: qsTr("Width")
            Layout.fillWidth: true
            from: Lumo.Units.gridUnit * 3
            to: Lumo.Units.gridUnit * 40
            value: Lumo.Units.gridUnit * 28
        }
    }
    Bar { barWidth: Math.min(widthSlider.value, page.width - Lumo.Units.gridUnit * 2); caption: qsTr("Width from the slider") }
    Bar { barWidth: Math.min(Lumo.Units.gridUnit * 18, page.width - Lumo.Units.gridUnit * 2); caption: qsTr("18 grid units") }
    Bar { barWidth: Lumo.Units.gridUnit * 8; caption: qsTr("8 grid units") }

    Lumo.Label {
        Layout.fillWidth: true
        text: page.lastAction.length > 0 ? qsTr("Last action: %1").arg(page.lastAction) : qsTr("No action triggered yet.")
        opacity: 0.8
    }
}

// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import org.zeq.lumorana 2.20 as Lumo

Lumo.Page {
    id: page
    title: qsTr("Gallery")
    padding: 0

    // Beside a docked drawer, the drawer is the one list of areas: the overview only says so.
    readonly property bool __drawerDocked: window.globalDrawer && !window.globalDrawer.modal

    Lumo.PlaceholderMessage {
        anchors.centerIn: parent
        width: parent.width - Lumo.Units.gridUnit * 4
        visible: page.__drawerDocked
        iconName: "help-about"
        text: qsTr("Lumorana Gallery")
        explanation: qsTr("One page per area of the module: pick one in the sidebar.")
    }

    ListView {
        id: list
        anchors.fill: parent
        visible: !page.__drawerDocked
        clip: true
        model: window.areas
        delegate: Lumo.BasicListItem {
            width: ListView.view.width
            label: modelData.title
            subtitle: modelData.subtitle
            icon.name: window.iconName(modelData.icon)
            icon.source: window.iconSource(modelData.icon)
            highlighted: window.currentArea === modelData.name
            onClicked: window.showArea(modelData.name)
        }
        QQC2.ScrollBar.vertical: QQC2.ScrollBar {}
        Lumo.WheelHandler {
            target: list
        }
    }
}

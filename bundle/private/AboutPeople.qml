// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Layouts 1.15
import QtQuick.Controls 2.15 as QQC2
import org.zeq.lumorana 2.20 as Lumo
import "." as Private

// A titled list of people of an about page, each with a picture or initials, their task and
// buttons for their e-mail address and website.
Private.AboutSection {
    id: root

    property var people: []
    // The about content, which opens links.
    property Item about

    visible: people.length > 0

    Repeater {
        model: root.people
        delegate: RowLayout {
            Layout.fillWidth: true
            spacing: Lumo.Units.largeSpacing

            Lumo.Avatar {
                name: modelData.name || ""
                source: modelData.avatarUrl || ""
                Layout.preferredWidth: Lumo.Units.iconSizes.medium
                Layout.preferredHeight: Lumo.Units.iconSizes.medium
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 0
                Lumo.Label {
                    Layout.fillWidth: true
                    text: modelData.name || ""
                    font.weight: Font.DemiBold
                }
                Lumo.Label {
                    Layout.fillWidth: true
                    text: modelData.task || ""
                    visible: text.length > 0
                    font: Lumo.Theme.smallFont
                    opacity: 0.8
                }
            }
            Private.ToolButton {
                enabled: (modelData.emailAddress || "").length > 0
                opacity: enabled ? 1 : 0
                Accessible.ignored: !enabled
                icon.name: "mail-message"
                display: QQC2.AbstractButton.IconOnly
                text: qsTr("Send an e-mail to %1").arg(modelData.name || "")
                Accessible.description: modelData.emailAddress || ""
                onClicked: root.about.__openUrl(root.about.__mailUrl(modelData.emailAddress))
            }
            Private.ToolButton {
                // Kept in place when absent, so the buttons of all rows stand in columns.
                enabled: (modelData.webAddress || "").length > 0
                opacity: enabled ? 1 : 0
                Accessible.ignored: !enabled
                icon.name: "emblem-symbolic-link-symbolic"
                display: QQC2.AbstractButton.IconOnly
                text: qsTr("Visit %1's website").arg(modelData.name || "")
                Accessible.description: modelData.webAddress || ""
                onClicked: root.about.__openUrl(modelData.webAddress)
            }
        }
    }
}

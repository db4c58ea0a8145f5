// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import org.zeq.lumorana 2.20 as Lumo

Item {
    width: 300
    height: 50

    //! [0]
    Lumo.ToolBarLayout {
        id: layout
        anchors.fill: parent
        spacing: Lumo.Units.smallSpacing
        actions: [
            QQC2.Action { text: qsTr("Reply"); icon.name: "mail-reply-sender" },
            QQC2.Action { text: qsTr("Forward"); icon.name: "mail-forward" },
            QQC2.Action { text: qsTr("Delete"); icon.name: "edit-delete" }
        ]
        fullDelegate: QQC2.ToolButton {
            action: Lumo.ToolBarLayout.action
            display: QQC2.AbstractButton.TextBesideIcon
        }
        iconDelegate: QQC2.ToolButton {
            action: Lumo.ToolBarLayout.action
            display: QQC2.AbstractButton.IconOnly
        }
        moreButton: QQC2.ToolButton {
            text: qsTr("More")
            onClicked: console.log(layout.hiddenActions.length, "actions in the overflow")
        }
    }
    //! [0]
}

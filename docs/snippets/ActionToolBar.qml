// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import org.zeq.lumorana 2.20 as Lumo

Item {
    width: 300
    height: 60

    //! [0]
    Lumo.ActionToolBar {
        anchors.fill: parent
        display: QQC2.AbstractButton.TextBesideIcon
        actions: [
            Lumo.Action { text: qsTr("New"); icon.name: "document-new"; displayHint: Lumo.DisplayHint.KeepVisible },
            Lumo.Action { text: qsTr("Open"); icon.name: "document-open" },
            Lumo.Action { text: qsTr("Save"); icon.name: "document-save" },
            Lumo.Action { text: qsTr("Print"); icon.name: "document-print" }
        ]
    }
    //! [0]
}

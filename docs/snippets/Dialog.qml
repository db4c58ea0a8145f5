// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import org.zeq.lumorana 2.20 as Lumo

Item {
    width: 400
    height: 400

    //! [0]
    Lumo.Dialog {
        id: dialog
        title: qsTr("Export")
        subtitle: qsTr("Choose where the files go")
        standardButtons: QQC2.Dialog.Save | QQC2.Dialog.Cancel
        customFooterActions: [
            Lumo.Action { text: qsTr("Preview"); icon.name: "view-visible" }
        ]
        Lumo.Label {
            text: qsTr("The photos will be saved as PNG files.")
        }
        onAccepted: console.log("export")
    }
    //! [0]
}

// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import org.zeq.lumorana 2.20 as Lumo

Item {
    width: 480
    height: 360

    //! [0]
    Lumo.GenericSettingsPage {
        anchors.fill: parent
        title: qsTr("Appearance")
        description: qsTr("How notes look on screen.")

        Lumo.FormLayout {
            QQC2.ComboBox {
                Lumo.FormData.label: qsTr("Font size:")
                model: [qsTr("Small"), qsTr("Normal"), qsTr("Large")]
            }
            QQC2.CheckBox {
                Lumo.FormData.label: qsTr("Lines:")
                text: qsTr("Wrap long lines")
            }
        }
    }
    //! [0]
}

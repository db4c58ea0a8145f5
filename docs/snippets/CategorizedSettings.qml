// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import org.zeq.lumorana 2.20 as Lumo

QQC2.ApplicationWindow {
    width: 800
    height: 480
    visible: true
    title: qsTr("Settings")

    //! [0]
    Lumo.CategorizedSettings {
        anchors.fill: parent
        actions: [
            Lumo.SettingAction {
                text: qsTr("General")
                icon.name: "configure"
                pageComponent: Component {
                    Lumo.GenericSettingsPage {
                        title: qsTr("General")
                        QQC2.CheckBox { text: qsTr("Open the last note on start") }
                    }
                }
            },
            Lumo.SettingAction {
                text: qsTr("Accounts")
                icon.name: "user"
                pageComponent: Component {
                    Lumo.GenericSettingsPage { title: qsTr("Accounts") }
                }
            }
        ]
    }
    //! [0]
}

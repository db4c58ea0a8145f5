// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import org.zeq.lumorana 2.20 as Lumo

Item {
    width: 360
    height: 480

    Lumo.CategorizedSettings {
        anchors.fill: parent
        actions: [
            //! [0]
            Lumo.SettingAction {
                text: qsTr("Privacy")
                icon.name: "view-hidden"
                // A component file beside this one; relative URLs are taken from here.
                page: "pages/SettingActionPrivacy.qml"
                initialProperties: ({ title: qsTr("Privacy") })
            }
            //! [0]
        ]
    }
}

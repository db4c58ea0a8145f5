// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import org.zeq.lumorana 2.20 as Lumo

Item {
    width: 300
    height: 60

    //! [0]
    QtObject {
        id: headerSettings
        property int style: Lumo.ApplicationHeaderStyle.Breadcrumb
        property int buttons: Lumo.ApplicationHeaderStyle.ShowBackButton | Lumo.ApplicationHeaderStyle.ShowForwardButton
    }
    //! [0]

    Lumo.Label {
        anchors.centerIn: parent
        text: headerSettings.style === Lumo.ApplicationHeaderStyle.Breadcrumb ? qsTr("Breadcrumb") : qsTr("Other")
    }
}

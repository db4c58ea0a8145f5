// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import org.zeq.lumorana 2.20 as Lumo

Item {
    width: 400
    height: 300

    //! [0]
    Lumo.LoadingPlaceholder {
        anchors.centerIn: parent
        determinate: true
        text: qsTr("Downloading")
        progressBar.value: 0.4
    }
    //! [0]
}

// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import org.zeq.lumorana 2.20 as Lumo

Item {
    width: 300
    height: 150

    //! [0]
    QQC2.TextArea {
        anchors.fill: parent
        placeholderText: qsTr("Write your message")
        Lumo.SpellChecking.enabled: true
    }
    //! [0]
}

// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import org.zeq.lumorana 2.20 as Lumo

Item {
    width: 300
    height: 100

    //! [0]
    QQC2.TextField {
        anchors.centerIn: parent
        placeholderText: Lumo.InputMethod.willShowOnActive
                         ? qsTr("Tap to type") : qsTr("Type here")
    }
    //! [0]
}

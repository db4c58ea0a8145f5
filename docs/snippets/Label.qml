// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import org.zeq.lumorana 2.20 as Lumo

Item {
    width: 400
    height: 100

    //! [0]
    Lumo.Label {
        width: parent.width
        text: qsTr("Your files are kept on this device. <a href=\"https://example.org/help\">Learn more</a>")
    }
    //! [0]
}

// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import org.zeq.lumorana 2.20 as Lumo

Item {
    width: 400
    height: 100
    //! [0]
    Lumo.AbstractApplicationHeader {
        width: parent.width
        preferredHeight: Lumo.Units.gridUnit * 3
        contentItem: Lumo.Heading {
            text: "A plain header"
            level: 2
            verticalAlignment: Text.AlignVCenter
        }
    }
    //! [0]
}

// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import org.zeq.lumorana 2.20 as Lumo

Item {
    width: 300
    height: 60

    //! [0]
    Lumo.SearchField {
        delaySearch: true
        onAccepted: console.log("search for", text)
    }
    //! [0]
}

// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import org.zeq.lumorana 2.20 as Lumo

Item {
    width: 300
    height: 60

    //! [0]
    Lumo.ActionTextField {
        id: field
        placeholderText: qsTr("Tag")
        focusSequence: "Ctrl+T"
        rightActions: [
            Lumo.Action {
                icon.name: "list-add"
                text: qsTr("Add tag")
                visible: field.text.length > 0
                onTriggered: field.clear()
            }
        ]
    }
    //! [0]
}

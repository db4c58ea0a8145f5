// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import org.zeq.lumorana 2.20 as Lumo

Item {
    width: 300
    height: 60

    //! [0]
    Row {
        spacing: Lumo.Units.smallSpacing
        Repeater {
            id: tags
            model: ["Photos", "Music"]
            delegate: Lumo.Chip {
                text: modelData
                onRemoved: tags.model = tags.model.filter(function(tag) { return tag !== modelData })
            }
        }
    }
    //! [0]
}

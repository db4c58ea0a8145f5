// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import org.zeq.lumorana 2.20 as Lumo

Item {
    width: 300
    height: 80

    //! [0]
    Row {
        spacing: Lumo.Units.largeSpacing
        Lumo.Avatar {
            name: "Ilse Marjatta"
            actions.main: Lumo.Action { onTriggered: console.log("profile") }
        }
        Lumo.Avatar {
            name: "Team"
            initialsMode: Lumo.Avatar.InitialsMode.UseIcon
            iconSource: "system-users"
        }
        Lumo.Avatar {
            name: "Ravi"
            source: "landscape.png"
            imageMode: Lumo.Avatar.ImageMode.AdaptiveImageOrInitals
        }
    }
    //! [0]
}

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
        Lumo.Icon {
            source: "document-save"
            width: Lumo.Units.iconSizes.medium
            height: width
        }
        Lumo.Icon {
            // A single-colour icon, drawn in the warning colour.
            source: "dialog-warning-symbolic"
            isMask: true
            color: Lumo.Theme.neutralTextColor
            width: Lumo.Units.iconSizes.medium
            height: width
        }
        Lumo.Icon {
            source: "no-such-icon"
            fallback: "dialog-question"
            width: Lumo.Units.iconSizes.medium
            height: width
        }
    }
    //! [0]
}

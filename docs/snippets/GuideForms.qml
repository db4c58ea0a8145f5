// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import org.zeq.lumorana 2.20 as Lumo

Item {
    width: 400
    height: 200

    //! [0]
    Column {
        Lumo.Label {
            // True on a desktop session, also with a touch screen attached, unless the
            // session is in tablet use or LUMORANA_TABLET_MODE=1 forces the tablet form.
            text: Lumo.Settings.tabletMode ? "Tablet form: touch-sized rows, swipes and handles"
                                           : "Desktop form: compact rows, hover actions"
        }
        Lumo.Label {
            text: Lumo.Settings.isMobile ? "A phone or tablet" : "A desktop"
        }
        Lumo.Label {
            // Follows the last input: on while a touch screen is used, off after mouse input.
            text: "Touch in use: " + Lumo.Settings.hasTransientTouchInput
        }
    }
    //! [0]
}

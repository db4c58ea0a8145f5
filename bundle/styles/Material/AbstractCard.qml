// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import org.zeq.lumorana 2.20 as Lumo
import "../.." as Unstyled
import "../../private" as Private

// Material cards stand out by elevation alone: no outline, a softer and deeper shadow that
// grows while the card is pressed.
Unstyled.AbstractCard {
    id: root

    background: Lumo.ShadowedRectangle {
        radius: 4
        color: root.highlighted ? Private.Style.checkedBackground(Lumo.Theme) : Lumo.Theme.backgroundColor
        shadow.size: root.showClickFeedback && root.pressed ? Lumo.Units.gridUnit * 1.2 : Lumo.Units.gridUnit * 0.8
        shadow.yOffset: root.showClickFeedback && root.pressed ? 4 : 2
        shadow.color: Qt.rgba(0, 0, 0, 0.22)
        Behavior on shadow.size {
            NumberAnimation { duration: Lumo.Units.shortDuration }
        }
    }
}

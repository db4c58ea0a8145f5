// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import org.zeq.lumorana 2.20 as Lumo
import "impl" as Impl

// A popup: the components' raised surface in the Window colours.
T.Popup {
    id: control

    Lumo.Theme.colorSet: Lumo.Theme.Window
    Lumo.Theme.inherit: false

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding)
    padding: Lumo.Units.largeSpacing

    background: Impl.PopupBackground {}

    T.Overlay.modal: Rectangle {
        color: Impl.Style.dimColor(Lumo.Theme)
    }
    T.Overlay.modeless: Rectangle {
        color: "transparent"
    }
}

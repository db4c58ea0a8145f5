// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import org.zeq.lumorana 2.20 as Lumo
import "." as Private

// The Qt Quick Controls application window template under a name of its own: the reference tool resolves a
// root type by its bare name, and "ApplicationWindow" would lead it in a circle through ours.
T.ApplicationWindow {
    // Popups that set no dimmer of their own dim the window as the style's own popups do.
    T.Overlay.modal: Rectangle {
        color: Private.Style.dimColor(Lumo.Theme)
    }
    T.Overlay.modeless: Rectangle {
        color: "transparent"
    }
}

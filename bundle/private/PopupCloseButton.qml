// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import "." as Private

// The close button in the corner of a sheet or dialog.
Private.ToolButton {
    icon.name: "window-close"
    text: qsTr("Close")
    display: T.AbstractButton.IconOnly
}

// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15

// Makes its item the first time it is `needed`, and keeps it when it no longer is: an optional
// part (a footer, a field's button) costs nothing until it shows, and nothing again when it
// shows again.
Loader {
    property bool needed: false
    property bool __made: false

    active: needed || __made
    onLoaded: __made = true
}

// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15

// Separators are visual items anchored to a column edge.
Rectangle {
    implicitWidth: 1
    implicitHeight: 1
    color: "#888888"
}

// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15

Item {
    objectName: "Label"
    property string origin: "org.zeq.desktop.nimbra"
}

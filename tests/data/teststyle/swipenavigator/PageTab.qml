// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15

Item {
    objectName: "PageTab"
    property string origin: "root"
}

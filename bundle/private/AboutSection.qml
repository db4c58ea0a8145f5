// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Layouts 1.15
import org.zeq.lumorana 2.20 as Lumo

// One titled part of an about page.
ColumnLayout {
    property alias title: heading.text
    default property alias content: body.data

    Layout.fillWidth: true
    spacing: Lumo.Units.smallSpacing

    Lumo.Heading {
        id: heading
        Layout.fillWidth: true
        Layout.topMargin: Lumo.Units.largeSpacing
        level: 3
    }
    Lumo.Separator {
        Layout.fillWidth: true
    }
    ColumnLayout {
        id: body
        Layout.fillWidth: true
        spacing: Lumo.Units.smallSpacing
    }
}

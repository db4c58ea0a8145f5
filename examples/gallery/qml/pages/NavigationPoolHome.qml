// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import org.zeq.lumorana 2.20 as Lumo

// A destination of the navigation bar example, kept by its page pool.
NavigationSamplePage {
    title: qsTr("Home")
    text: qsTr("The start page, always first on the stack.")
}

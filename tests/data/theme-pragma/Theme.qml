// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
// A theme written as a singleton, as older styles did.
pragma Singleton
import QtQuick 2.15
import org.zeq.lumorana 2.16 as Lumo

Lumo.BasicThemeDefinition {
    textColor: "#0000ff"
}

// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
pragma Singleton
import QtQuick 2.15
import org.zeq.lumorana 2.16 as Lumo

Lumo.BasicThemeDefinition {
    textColor: "#00ffff"
}

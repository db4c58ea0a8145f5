// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import org.zeq.lumorana 2.20 as Lumo
import "impl" as Impl

// A label: text in the colour and font of the theme it sits in.
T.Label {
    color: enabled ? Lumo.Theme.textColor : Lumo.Theme.disabledTextColor
    linkColor: Lumo.Theme.linkColor
}

// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import org.zeq.lumorana 2.20 as Lumo
import "." as Impl

// The check indicator of a check box or check row, following the control's state.
Impl.CheckIndicator {
    property T.AbstractButton control

    implicitWidth: Math.round(Lumo.Units.gridUnit * 0.9)
    checked: control.checkState === Qt.Checked
    partial: control.checkState === Qt.PartiallyChecked
    down: control.down
    focused: control.visualFocus
    opacity: control.enabled ? 1 : 0.5
}

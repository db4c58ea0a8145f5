// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import org.zeq.lumorana 2.20 as Lumo

// The globalToolBar group of a page row: which header it shows and how tall.
QtObject {
    property Item pageRow
    property int style: Lumo.ApplicationHeaderStyle.Auto
    // Auto is the titles of the visible pages in a wide row, a toolbar in a narrow one.
    readonly property int actualStyle: style === Lumo.ApplicationHeaderStyle.Auto
                                       ? (pageRow && pageRow.wideMode ? Lumo.ApplicationHeaderStyle.Titles : Lumo.ApplicationHeaderStyle.ToolBar)
                                       : style
    property int showNavigationButtons: Lumo.ApplicationHeaderStyle.ShowBackButton | Lumo.ApplicationHeaderStyle.ShowForwardButton
    property real minimumHeight: 0
    property real preferredHeight: Lumo.Units.gridUnit * 2.5
    property real maximumHeight: preferredHeight
}

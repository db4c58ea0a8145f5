import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import org.zeq.lumorana 2.20 as Lumo

// A window whose content is a page row; controls inside take their colours from the theme.
QQC2.ApplicationWindow {
    id: root

    readonly property alias pageStack: row
    property alias initialPage: row.initialPage

    width: Lumo.Units.gridUnit * 45
    height: Lumo.Units.gridUnit * 30
    color: Lumo.Theme.backgroundColor

    palette.window: Lumo.Theme.backgroundColor
    palette.windowText: Lumo.Theme.textColor
    palette.base: Lumo.Theme.backgroundColor
    palette.text: Lumo.Theme.textColor
    palette.button: Lumo.Theme.alternateBackgroundColor
    palette.buttonText: Lumo.Theme.textColor
    palette.highlight: Lumo.Theme.highlightColor
    palette.highlightedText: Lumo.Theme.highlightedTextColor
    palette.link: Lumo.Theme.linkColor
    palette.toolTipBase: Lumo.Theme.backgroundColor
    palette.toolTipText: Lumo.Theme.textColor

    Lumo.PageRow {
        id: row
        anchors.fill: parent
        focus: true
    }
}

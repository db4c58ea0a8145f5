// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Layouts 1.15
import QtQuick.Controls 2.15 as QQC2
import org.zeq.lumorana 2.20 as Lumo

// Sheets: a short one with a footer, one with a long list. The short sheet opens when the page
// is shown, so that its picture shows it open.
Lumo.ScrollablePage {
    id: page
    title: qsTr("Sheets")

    // The gallery's screenshots wait for the sheet to have opened.
    readonly property bool ready: sheet.opened

    Lumo.Label {
        Layout.fillWidth: true
        text: qsTr("A sheet rises from the bottom edge on a narrow window, where it can be dragged down to close, and stands centred on a wide one. It closes on Escape, Back, a tap beside it or its close button.")
    }
    RowLayout {
        spacing: Lumo.Units.largeSpacing
        QQC2.Button {
            text: qsTr("Open the sheet")
            onClicked: sheet.open()
        }
        QQC2.Button {
            text: qsTr("Open a long list")
            onClicked: listSheet.open()
        }
    }
    Lumo.Label {
        Layout.fillWidth: true
        text: qsTr("Last choice: %1").arg(sheet.choice.length > 0 ? sheet.choice : qsTr("none"))
    }

    Lumo.OverlaySheet {
        id: sheet
        property string choice
        title: qsTr("Share the photo")

        ColumnLayout {
            spacing: Lumo.Units.largeSpacing
            Lumo.Label {
                Layout.fillWidth: true
                text: qsTr("The photo “Meadow at dawn” will be shared with the people you choose.")
            }
            Lumo.SearchField {
                Layout.fillWidth: true
                placeholderText: qsTr("Find people…")
            }
            Flow {
                Layout.fillWidth: true
                spacing: Lumo.Units.smallSpacing
                Repeater {
                    model: [qsTr("Ada"), qsTr("Grace"), qsTr("Alan"), qsTr("Edsger")]
                    delegate: Lumo.Chip {
                        text: modelData
                        icon.name: "user"
                        checked: index < 2
                        closable: false
                    }
                }
            }
        }
        footer: RowLayout {
            Item { Layout.fillWidth: true }
            QQC2.Button {
                text: qsTr("Cancel")
                onClicked: sheet.close()
            }
            QQC2.Button {
                text: qsTr("Share")
                highlighted: true
                onClicked: {
                    sheet.choice = qsTr("shared")
                    sheet.close()
                }
            }
        }
    }

    Lumo.OverlaySheet {
        id: listSheet
        title: qsTr("Two hundred rows")
        ListView {
            model: 200
            delegate: QQC2.ItemDelegate {
                width: ListView.view.width
                text: qsTr("Row %1").arg(index + 1)
                onClicked: listSheet.close()
            }
        }
    }

    // Opens the sheet once the page is in the window.
    Timer {
        interval: 0
        running: true
        onTriggered: sheet.open()
    }
}

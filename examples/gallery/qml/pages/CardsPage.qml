// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Layouts 1.15
import QtQuick.Controls 2.15 as QQC2
import org.zeq.lumorana 2.20 as Lumo

Lumo.ScrollablePage {
    id: page
    title: qsTr("Cards")

    readonly property var places: [
        { picture: "qrc:/gallery/images/meadow.png", title: qsTr("Meadow"), text: qsTr("Grass, flowers and a wide sky.") },
        { picture: "qrc:/gallery/images/sunset.png", title: qsTr("Sunset"), text: qsTr("The last light over the bay.") },
        { picture: "qrc:/gallery/images/portrait.png", title: qsTr("Portrait"), text: qsTr("A friend, in soft evening light.") }
    ]

    Lumo.Heading { level: 2; text: qsTr("Cards layout") }
    Lumo.Label {
        Layout.fillWidth: true
        text: qsTr("As many columns as fit; in one column each card turns on its side.")
    }
    Lumo.CardsLayout {
        Layout.fillWidth: true
        Repeater {
            model: page.places
            delegate: Lumo.Card {
                banner.source: modelData.picture
                banner.title: modelData.title
                actions: [
                    Lumo.Action { icon.name: "favorite"; text: qsTr("Like") },
                    Lumo.Action { icon.name: "edit-copy"; text: qsTr("Share") }
                ]
                Lumo.Label {
                    Layout.fillWidth: true
                    text: modelData.text
                }
            }
        }
        Lumo.Card {
            banner.title: qsTr("No picture")
            banner.titleIcon: "mail-message"
            Lumo.Label {
                Layout.fillWidth: true
                text: qsTr("A title with an icon, and text under it.")
            }
        }
    }

    Lumo.Heading { level: 2; text: qsTr("Cards grid view") }
    Lumo.CardsGridView {
        id: grid
        Layout.fillWidth: true
        Layout.preferredHeight: contentHeight + topMargin + bottomMargin
        interactive: false
        minimumColumnWidth: Lumo.Units.gridUnit * 9
        maximumColumnWidth: Lumo.Units.gridUnit * 14
        cellHeight: Lumo.Units.gridUnit * 5
        model: 8
        delegate: Lumo.AbstractCard {
            width: grid.cardWidth
            height: grid.cellHeight - grid.spacing
            showClickFeedback: true
            Accessible.name: qsTr("Album %1").arg(index + 1)
            Lumo.Heading { level: 4; text: qsTr("Album %1").arg(index + 1) }
            Lumo.Label { Layout.fillWidth: true; text: qsTr("%1 photos").arg((index + 2) * 7) }
        }
    }

    Lumo.Heading { level: 2; text: qsTr("Cards list view") }
    Lumo.CardsListView {
        id: cardList
        Layout.fillWidth: true
        Layout.preferredHeight: contentHeight + topMargin + bottomMargin
        interactive: false
        model: 2
        delegate: Lumo.Card {
            width: cardList.cardWidth
            headerOrientation: Qt.Horizontal
            banner.source: index === 0 ? "qrc:/gallery/images/sunset.png" : "qrc:/gallery/images/meadow.png"
            Lumo.Heading { level: 3; text: index === 0 ? qsTr("A story on its side") : qsTr("Another story") }
            Lumo.Label { Layout.fillWidth: true; text: qsTr("Cards one above the other, with room between them.") }
        }
    }

    Lumo.Heading { level: 2; text: qsTr("Hero") }
    Lumo.Label {
        Layout.fillWidth: true
        text: qsTr("Tap the picture: it flies to the next page, and back again on Back.")
    }
    Rectangle {
        Layout.fillWidth: true
        Layout.preferredHeight: Lumo.Units.gridUnit * 12
        color: "transparent"
        border.width: 1
        border.color: Lumo.Theme.disabledTextColor
        Lumo.PageRow {
            id: heroRow
            anchors.fill: parent
            anchors.margins: 1
            defaultColumnWidth: Lumo.Units.gridUnit * 14
            clip: true
            initialPage: Component {
                Lumo.Page {
                    title: qsTr("Album")
                    Lumo.Hero {
                        width: Lumo.Units.gridUnit * 4
                        height: width
                        source: "qrc:/gallery/images/portrait.png"
                        TapHandler { onTapped: if (heroRow.depth === 1) heroRow.push(detail) }
                    }
                }
            }
            Component {
                id: detail
                Lumo.Page {
                    title: qsTr("Portrait")
                    actions: [ Lumo.Action { icon.name: "go-previous"; text: qsTr("Back"); onTriggered: heroRow.pop() } ]
                    Lumo.Hero {
                        anchors.fill: parent
                        source: "qrc:/gallery/images/portrait.png"
                    }
                }
            }
        }
    }

    Lumo.Heading { level: 2; text: qsTr("Flexible column") }
    Lumo.FlexColumn {
        Layout.fillWidth: true
        maximumWidth: Lumo.Units.gridUnit * 20
        padding: 0
        Lumo.Label {
            Layout.fillWidth: true
            text: qsTr("On a wide screen this column stays narrow enough to read and keeps to the middle of the page; on a phone it takes the whole width.")
        }
    }
}

// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Layouts 1.15
import QtQuick.Controls 2.15 as QQC2
import org.zeq.lumorana 2.20 as Lumo

// Swipe navigation with page tabs, and a navigation bar whose destinations come from a page pool.
Lumo.Page {
    id: page
    title: qsTr("Navigation")

    ColumnLayout {
        anchors.fill: parent
        spacing: Lumo.Units.largeSpacing

        Lumo.Heading {
            Layout.fillWidth: true
            level: 3
            text: qsTr("Swipe navigator")
        }
        Lumo.Label {
            Layout.fillWidth: true
            text: qsTr("Swipe sideways on a touch screen, or pick a tab. The tabs sit on top on wide windows and at the bottom on narrow ones.")
        }
        GalleryFrame {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.minimumHeight: Lumo.Units.gridUnit * 10

            Lumo.SwipeNavigator {
                anchors.fill: parent
                Lumo.PageTab {
                    title: qsTr("Inbox")
                    icon.name: "mail-message"
                    needsAttention: true
                    NavigationSamplePage {
                        title: qsTr("Inbox")
                        text: qsTr("Two unread messages: this tab needs attention.")
                    }
                }
                Lumo.PageTab {
                    title: qsTr("Uploads")
                    icon.name: "document-save"
                    progress: 0.6
                    NavigationSamplePage {
                        title: qsTr("Uploads")
                        text: qsTr("Sixty per cent sent: the tab shows the progress.")
                    }
                }
                Lumo.PageTab {
                    title: qsTr("Favourites")
                    icon.name: "favorite"
                    NavigationSamplePage {
                        title: qsTr("Favourites")
                        text: qsTr("Nothing marked yet.")
                    }
                }
            }
        }

        Lumo.Heading {
            Layout.fillWidth: true
            level: 3
            text: qsTr("Navigation bar and page-pool actions")
        }
        Lumo.Label {
            Layout.fillWidth: true
            text: qsTr("Each destination is loaded once from a page pool and shown again when chosen again; the bar checks the page on show.")
        }
        GalleryFrame {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.minimumHeight: Lumo.Units.gridUnit * 9

            Lumo.PagePool {
                id: pool
            }
            QQC2.StackView {
                id: stack
                anchors {
                    left: parent.left
                    right: parent.right
                    top: parent.top
                    bottom: bar.top
                }
                clip: true
            }
            Lumo.NavigationTabBar {
                id: bar
                anchors {
                    left: parent.left
                    right: parent.right
                    bottom: parent.bottom
                }
                actions: [
                    Lumo.PagePoolAction {
                        id: homeAction
                        text: qsTr("Home")
                        icon.name: "go-next"
                        pagePool: pool
                        pageStack: stack
                        page: Qt.resolvedUrl("NavigationPoolHome.qml")
                    },
                    Lumo.PagePoolAction {
                        text: qsTr("Messages")
                        icon.name: "mail-message"
                        pagePool: pool
                        pageStack: stack
                        basePage: stack.depth > 0 ? stack.get(0) : null
                        page: Qt.resolvedUrl("NavigationPoolMessages.qml")
                    },
                    Lumo.PagePoolAction {
                        text: qsTr("People")
                        icon.name: "user"
                        pagePool: pool
                        pageStack: stack
                        basePage: stack.depth > 0 ? stack.get(0) : null
                        page: Qt.resolvedUrl("NavigationPoolPeople.qml")
                    }
                ]
            }
            Component.onCompleted: homeAction.trigger()
        }
        Lumo.Label {
            Layout.fillWidth: true
            text: qsTr("Pages in the pool: %1").arg(pool.items.length)
            opacity: 0.8
            font: Lumo.Theme.smallFont
        }
    }
}

// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Layouts 1.15
import QtQuick.Controls 2.15 as QQC2
import org.zeq.lumorana 2.20 as Lumo

// The application shell the gallery itself runs in: drawers, the page row's header and its
// back button, passive notifications.
Lumo.ScrollablePage {
    id: page
    title: qsTr("Application shell")

    property int archived: 0

    mainAction: Lumo.Action {
        icon.name: "mail-message"
        text: qsTr("Notify")
        onTriggered: applicationWindow().showPassiveNotification(qsTr("A passive notification"))
    }
    // Listed by the context drawer (the button at the header's end, or a swipe from the right).
    contextualActions: [
        Lumo.Action {
            icon.name: "document-save"
            text: qsTr("Archive")
            onTriggered: {
                page.archived++
                applicationWindow().showPassiveNotification(qsTr("Archived"), "short", qsTr("Undo"), function() { page.archived-- })
            }
        },
        Lumo.Action {
            icon.name: "edit-copy"
            text: qsTr("Share")
            Lumo.Action { text: qsTr("By mail"); icon.name: "mail-message" }
            Lumo.Action { text: qsTr("As a link"); icon.name: "emblem-symbolic-link-symbolic" }
        }
    ]

    // The theme's palette gives buttons the surface colour; these stand out on it.
    component PageButton: QQC2.Button {
        palette.button: Lumo.Theme.alternateBackgroundColor
    }

    component Section: ColumnLayout {
        property alias heading: headingLabel.text
        property alias text: body.text
        default property alias content: row.data
        Layout.fillWidth: true
        spacing: Lumo.Units.smallSpacing
        Lumo.Heading {
            id: headingLabel
            level: 3
            Layout.fillWidth: true
        }
        Lumo.Label {
            id: body
            Layout.fillWidth: true
            wrapMode: Text.Wrap
        }
        Flow {
            id: row
            Layout.fillWidth: true
            spacing: Lumo.Units.smallSpacing
        }
    }

    Section {
        heading: qsTr("Window")
        text: applicationWindow().wideScreen
              ? qsTr("This window is wide: the global drawer is docked beside the pages and every page that fits is shown.")
              : qsTr("This window is narrow, like a phone: the global drawer slides in over the content and one page is shown at a time.")
        Lumo.Chip {
            text: applicationWindow().wideScreen ? qsTr("wideScreen: true") : qsTr("wideScreen: false")
            checkable: false
            closable: false
        }
        Lumo.Chip {
            text: qsTr("%1 pages in the row").arg(applicationWindow().pageStack.depth)
            checkable: false
            closable: false
        }
    }

    Section {
        heading: qsTr("Drawers")
        text: qsTr("The global drawer lists the gallery's pages; the context drawer lists this page's actions. On a touch screen both also open with a swipe from their edge.")
        PageButton {
            text: qsTr("Open the global drawer")
            enabled: applicationWindow().globalDrawer.modal
            onClicked: applicationWindow().globalDrawer.open()
        }
        PageButton {
            text: qsTr("Open the context drawer")
            onClicked: applicationWindow().contextDrawer.open()
        }
    }

    Section {
        heading: qsTr("Navigation")
        text: qsTr("Push a page and go back with the header's back button, the Back key, Alt+Left, the mouse's back button or a swipe to the right.")
        PageButton {
            text: qsTr("Push a page")
            onClicked: applicationWindow().pageStack.push(detailPage, { number: applicationWindow().pageStack.depth })
        }
        PageButton {
            text: qsTr("Breadcrumb header")
            checkable: true
            checked: applicationWindow().pageStack.globalToolBar.style === Lumo.ApplicationHeaderStyle.Breadcrumb
            onToggled: applicationWindow().pageStack.globalToolBar.style = checked
                       ? Lumo.ApplicationHeaderStyle.Breadcrumb : Lumo.ApplicationHeaderStyle.Auto
        }
    }

    Section {
        heading: qsTr("Passive notifications")
        text: qsTr("Short messages at the bottom of the window, one at a time: a tap or a sideways swipe dismisses one. Archived so far: %1.").arg(page.archived)
        PageButton {
            text: qsTr("Show one")
            onClicked: applicationWindow().showPassiveNotification(qsTr("Saved"))
        }
        PageButton {
            text: qsTr("With an action")
            onClicked: applicationWindow().showPassiveNotification(qsTr("Message deleted"), "long", qsTr("Undo"),
                                                                   function() { applicationWindow().showPassiveNotification(qsTr("Message restored")) })
        }
        PageButton {
            text: qsTr("Queue three")
            onClicked: {
                for (let i = 1; i <= 3; ++i) {
                    applicationWindow().showPassiveNotification(qsTr("Notification %1 of 3").arg(i), 1500)
                }
            }
        }
    }

    Component {
        id: detailPage
        Lumo.Page {
            property int number: 1
            title: qsTr("Pushed page %1").arg(number)
            actions: [
                Lumo.Action {
                    icon.name: "go-next"
                    text: qsTr("Push another")
                    onTriggered: applicationWindow().pageStack.push(detailPage, { number: number + 1 })
                }
            ]
            Lumo.PlaceholderMessage {
                anchors.centerIn: parent
                width: parent.width - Lumo.Units.gridUnit * 2
                iconName: "go-previous"
                text: qsTr("Go back with the header's button")
            }
        }
    }
}

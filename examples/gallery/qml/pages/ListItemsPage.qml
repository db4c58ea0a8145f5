// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Layouts 1.15
import QtQuick.Controls 2.15 as QQC2
import org.zeq.lumorana 2.20 as Lumo

Lumo.ScrollablePage {
    id: page
    title: qsTr("List items")

    // Ready once the opened swipe and the held drag are in place.
    property bool ready: false
    property string lastAction: qsTr("Swipe a row, or use its handle, to reach its actions.")

    Lumo.ListSectionHeader { Layout.fillWidth: true; label: qsTr("Rows with actions") }
    Lumo.Label {
        Layout.fillWidth: true
        text: page.lastAction
        opacity: 0.8
    }
    Column {
        Layout.fillWidth: true
        // Swiped content slides out of the rows' bounds.
        clip: true
        Repeater {
            id: swipeRows
            model: [qsTr("Lunch on Friday?"), qsTr("Minutes of Monday's meeting"), qsTr("Your parcel is on its way")]
            delegate: Lumo.SwipeListItem {
                width: parent.width
                text: modelData
                actions: [
                    Lumo.Action { icon.name: "favorite"; text: qsTr("Keep"); onTriggered: page.lastAction = qsTr("Kept “%1”").arg(modelData) },
                    Lumo.Action { icon.name: "edit-delete"; text: qsTr("Delete"); onTriggered: page.lastAction = qsTr("Deleted “%1”").arg(modelData) }
                ]
            }
        }
        Lumo.SwipeListItem {
            width: parent.width
            text: qsTr("Actions always in view")
            alwaysVisibleActions: true
            actions: [
                Lumo.Action { icon.name: "edit-copy"; text: qsTr("Copy"); onTriggered: page.lastAction = qsTr("Copied") }
            ]
        }
    }

    Lumo.ListSectionHeader { Layout.fillWidth: true; label: qsTr("Reordering by the handle") }
    ListView {
        id: playlist
        Layout.fillWidth: true
        Layout.preferredHeight: Lumo.Units.gridUnit * 11
        clip: true
        model: ListModel {
            ListElement { title: "Overture" }
            ListElement { title: "Morning song" }
            ListElement { title: "Aria" }
            ListElement { title: "Interlude" }
            ListElement { title: "Dance" }
            ListElement { title: "Finale" }
        }
        delegate: Lumo.BasicListItem {
            id: track
            width: playlist.width
            label: model.title
            subtitle: qsTr("Track %1").arg(index + 1)
            property alias handle: grip
            leading: Lumo.ListItemDragHandle {
                id: grip
                listItem: track
                listView: playlist
                onMoveRequested: (oldIndex, newIndex) => playlist.model.move(oldIndex, newIndex, 1)
            }
        }
        // The picture of this page shows a drag under way: the first track is held half-way
        // down, until the list is touched.
        property Item heldHandle: null
        property bool demoShown: false
        function holdDemoDrag() {
            // The rows for the new height are made on the next layout; make them now.
            forceLayout()
            const first = itemAtIndex(0)
            if (demoShown || !first || height < first.height * 3) {
                return
            }
            demoShown = true
            heldHandle = first.handle
            const y = first.height / 2
            heldHandle.__press(y)
            for (let step = 1; step <= 11; ++step) {
                heldHandle.__move(y + step * first.height / 5)
            }
        }
        // Once the page's layout has given the list its height.
        onHeightChanged: Qt.callLater(holdDemoDrag)
        TapHandler {
            onPressedChanged: {
                if (pressed && playlist.heldHandle) {
                    playlist.heldHandle.__release()
                    playlist.heldHandle = null
                }
            }
        }
    }

    Lumo.ListSectionHeader { Layout.fillWidth: true; label: qsTr("Rounded rows with named actions") }
    Column {
        Layout.fillWidth: true
        // Swiped content slides out of the rows' bounds.
        clip: true
        Repeater {
            id: swipeRows2
            model: [qsTr("Holiday photos"), qsTr("Tax return 2026")]
            delegate: Lumo.SwipeListItem2 {
                width: parent.width
                text: modelData
                actions: [
                    Lumo.Action { icon.name: "edit-copy"; text: qsTr("Share"); onTriggered: page.lastAction = qsTr("Shared “%1”").arg(modelData) },
                    Lumo.Action { icon.name: "edit-delete"; text: qsTr("Delete"); onTriggered: page.lastAction = qsTr("Deleted “%1”").arg(modelData) }
                ]
            }
        }
    }

    Lumo.ListSectionHeader { Layout.fillWidth: true; label: qsTr("Checkable rows") }
    Column {
        Layout.fillWidth: true
        // Swiped content slides out of the rows' bounds.
        clip: true
        Repeater {
            model: ListModel {
                id: tasks
                ListElement { task: "Buy bread"; done: true }
                ListElement { task: "Water the plants"; done: false }
                ListElement { task: "Call the plumber"; done: false }
            }
            delegate: Lumo.CheckableListItem {
                width: parent.width
                label: model.task
                subtitle: checked ? qsTr("Done") : qsTr("To do")
                checked: model.done
                onToggled: model.done = checked
            }
        }
    }

    Lumo.ListSectionHeader { Layout.fillWidth: true; label: qsTr("Basic rows") }
    Column {
        Layout.fillWidth: true
        // Swiped content slides out of the rows' bounds.
        clip: true
        Lumo.BasicListItem {
            width: parent.width
            label: qsTr("Ada Lovelace")
            subtitle: qsTr("ada@example.org")
            icon.name: "user"
            trailing: Lumo.Label { text: qsTr("3 new"); opacity: 0.8 }
        }
        Lumo.BasicListItem {
            width: parent.width
            label: qsTr("Bold, with the room of a missing icon")
            bold: true
            reserveSpaceForIcon: true
        }
        Lumo.BasicListItem {
            width: parent.width
            label: qsTr("Highlighted")
            icon.name: "favorite"
            highlighted: true
        }
    }

    Lumo.ListSectionHeader { Layout.fillWidth: true; label: qsTr("A header that shrinks as the list scrolls") }
    ListView {
        id: photos
        Layout.fillWidth: true
        Layout.preferredHeight: Lumo.Units.gridUnit * 14
        clip: true
        model: 30
        header: Lumo.ItemViewHeader {
            title: qsTr("Holidays")
            maximumHeight: Lumo.Units.gridUnit * 8
            backgroundImage.source: "qrc:/gallery/images/sunset.png"
        }
        delegate: Lumo.AbstractListItem {
            width: photos.width
            text: qsTr("Photo %1").arg(index + 1)
            alternatingBackground: true
        }
    }

    Component.onCompleted: Qt.callLater(function() {
        // One row's actions shown open, as a swipe leaves them.
        swipeRows.itemAt(1).swipe.open(QQC2.SwipeDelegate.Right)
        swipeRows2.itemAt(0).swipe.open(QQC2.SwipeDelegate.Right)
        playlist.holdDemoDrag()
        photos.contentY = photos.originY + Lumo.Units.gridUnit * 3
        page.ready = true
    })
}

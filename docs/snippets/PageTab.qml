// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import org.zeq.lumorana 2.20 as Lumo

Item {
    width: 360
    height: 480

    Lumo.SwipeNavigator {
        anchors.fill: parent
        //! [0]
        Lumo.PageTab {
            title: qsTr("Downloads")
            icon.name: "document-save"
            // Drawn as a bar along the tab while the download runs.
            progress: 0.25
            needsAttention: progress >= 1

            Lumo.Page {
                title: qsTr("Downloads")
                Lumo.Label { text: qsTr("One file on its way") }
            }
        }
        //! [0]
        Lumo.PageTab {
            title: qsTr("Library")
            icon.name: "favorite"
            Lumo.Page { title: qsTr("Library") }
        }
    }
}

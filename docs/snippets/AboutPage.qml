// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import org.zeq.lumorana 2.20 as Lumo

Lumo.ApplicationWindow {
    width: 480
    height: 640
    visible: true

    //! [0]
    initialPage: Lumo.AboutPage {
        aboutData: ({
            displayName: "Tidy Notes",
            version: "3.1.0",
            shortDescription: qsTr("Notes that keep themselves in order"),
            homepage: "https://notes.example.org",
            bugAddress: "https://notes.example.org/bugs",
            copyrightStatement: "© 2026 The Tidy Notes authors",
            licenses: [{ name: "GPL 3 or later", spdx: "GPL-3.0-or-later", text: "This program is free software…" }],
            authors: [{ name: "Ada Lovelace", task: qsTr("Maintainer"), emailAddress: "ada@example.org" }],
            credits: [{ name: "Charles Babbage", task: qsTr("The first idea") }]
        })
    }
    //! [0]
}

// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import org.zeq.lumorana 2.20 as Lumo

// The gallery's own about page; the framework and Qt versions are added by the page itself.
Lumo.AboutPage {
    aboutData: ({
        displayName: qsTr("Lumorana Gallery"),
        version: Lumo.Settings.information[0].replace(/^\D*/, ""),
        shortDescription: qsTr("Every part of the Lumorana framework at work, one page per area."),
        programLogo: "help-about",
        homepage: "https://lumorana.example.org",
        bugAddress: "https://lumorana.example.org/bugs",
        copyrightStatement: qsTr("© 2026 The Lumorana developers"),
        licenses: [{
            name: qsTr("LGPL 2.1 or later"),
            spdx: "LGPL-2.1-or-later",
            text: qsTr("This library is free software; you can redistribute it and/or modify it under the terms of the GNU Lesser General Public License as published by the Free Software Foundation; either version 2.1 of the License, or (at your option) any later version.\n\nThis library is distributed in the hope that it will be useful, but WITHOUT ANY WARRANTY; without even the implied warranty of MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE. See the GNU Lesser General Public License for more details.")
        }],
        components: [{
            name: qsTr("Gallery images"),
            description: qsTr("Pictures of the palette and avatar pages"),
            version: "1.0"
        }],
        authors: [
            { name: "Ada Lovelace", task: qsTr("Components and gallery"), emailAddress: "ada@lumorana.example.org", webAddress: "https://lumorana.example.org/ada" },
            { name: "Alan Turing", task: qsTr("Page navigation"), emailAddress: "alan@lumorana.example.org" }
        ],
        credits: [
            { name: "Grace Hopper", task: qsTr("Testing on phones") }
        ],
        translators: [
            { name: "Émilie du Châtelet", task: qsTr("French") }
        ]
    })
}

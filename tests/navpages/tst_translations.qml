// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtTest 1.15
import org.zeq.lumorana 2.20 as Lumo

// With a German catalogue in the package, the components' own texts arrive in German.
Item {
    id: scene
    width: 400
    height: 400

    Lumo.AboutPage {
        id: about
        anchors.fill: parent
        aboutData: ({ displayName: "App", version: "1.0" })
    }
    Lumo.CategorizedSettings {
        id: settings
        width: 200
        height: 200
    }
    Lumo.NavigationTabBar {
        id: bar
    }

    TestCase {
        name: "NavPagesTranslations"
        when: windowShown

        function findText(root, text) {
            if (root.text === text && root.visible) {
                return root
            }
            for (let i = 0; i < root.children.length; ++i) {
                const found = findText(root.children[i], text)
                if (found) {
                    return found
                }
            }
            return null
        }

        function test_german() {
            compare(about.title, "Über App")
            verify(findText(about, "Versionsangaben kopieren"), "the copy button's text")
            verify(findText(about, "Version 1.0 (de)"), "the version line")
            compare(settings.title, "Einstellungen")
            compare(bar.Accessible.name, "Navigationsleiste")
        }
    }
}

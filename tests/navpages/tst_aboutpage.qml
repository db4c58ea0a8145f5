// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import QtTest 1.15
import org.zeq.lumorana 2.20 as Lumo

// About pages show every field of their about data, licence texts on demand, the framework
// and Qt as components, and copy the version information to the clipboard.
Item {
    id: scene
    width: 600
    height: 900

    readonly property var aboutData: ({
        displayName: "Test Application",
        version: "4.5.6",
        shortDescription: "Tests what an about page shows.",
        otherText: "Made for the test suite.",
        homepage: "https://example.org/app",
        bugAddress: "https://example.org/bugs",
        copyrightStatement: "© 2026 The Testers",
        licenses: [{ name: "LGPL 2.1 or later", spdx: "LGPL-2.1-or-later", text: "The full text of the licence." }],
        components: [{ name: "Engine Library", description: "Runs the engine", version: "7.8", webAddress: "https://example.org/engine" }],
        authors: [{ name: "Ada Lovelace", task: "Maintainer", emailAddress: "ada@example.org", webAddress: "https://example.org/ada" }],
        credits: [{ name: "Charles Babbage", task: "Ideas" }],
        translators: [{ name: "Grace Hopper", task: "Translation" }]
    })

    Component {
        id: pageComponent
        Lumo.AboutPage {
            anchors.fill: parent
            aboutData: scene.aboutData
        }
    }

    Component {
        id: itemComponent
        Flickable {
            id: flickable
            property alias about: about
            anchors.fill: parent
            contentHeight: about.implicitHeight
            Lumo.AboutItem {
                id: about
                width: flickable.width
                aboutData: scene.aboutData
            }
        }
    }

    TextEdit {
        id: clipboardReader
        visible: false
    }

    TestCase {
        id: testCase
        name: "AboutPage"
        when: windowShown

        // The texts of every visible text item below root.
        function shownTexts(root) {
            const texts = []
            function visit(item) {
                if (!item.visible) {
                    return
                }
                if (item.text !== undefined && typeof item.text === "string" && item.text.length > 0
                        && item.font !== undefined && item.horizontalAlignment !== undefined) {
                    texts.push(item.text)
                }
                for (let i = 0; i < item.children.length; ++i) {
                    visit(item.children[i])
                }
            }
            visit(root)
            return texts
        }

        function findButton(root, text) {
            function visit(item) {
                if (item.text === text && typeof item.clicked === "function" && item.visible) {
                    return item
                }
                for (let i = 0; i < item.children.length; ++i) {
                    const found = visit(item.children[i])
                    if (found) {
                        return found
                    }
                }
                return null
            }
            return visit(root)
        }

        function create(data) {
            const object = createTemporaryObject(data.component, scene)
            verify(object)
            waitForRendering(object)
            return object
        }

        function about(data, object) {
            return data.component === pageComponent ? object : object.about
        }

        function test_fields_data() {
            return [
                { tag: "page", component: pageComponent },
                { tag: "item", component: itemComponent }
            ]
        }

        function test_fields(data) {
            const object = create(data)
            const texts = shownTexts(object).join("\n")
            const expected = ["Test Application", "4.5.6", "Tests what an about page shows.", "Made for the test suite.",
                              "© 2026 The Testers", "LGPL 2.1 or later", "Engine Library", "Runs the engine", "7.8",
                              "Ada Lovelace", "Maintainer", "Charles Babbage", "Ideas", "Grace Hopper", "Translation",
                              "Homepage", "Report a bug", "Copy version information", "Lumorana", "Qt"]
            for (const text of expected) {
                verify(texts.indexOf(text) >= 0, "shows " + text)
            }
            // The framework's and Qt's versions come from the module's information lines.
            const information = Lumo.Settings.information
            verify(texts.indexOf(information[0].split(" ").pop()) >= 0, "shows " + information[0])
            verify(texts.indexOf(information[2].replace(/^\D*/, "")) >= 0, "shows " + information[2])
            verify(texts.indexOf(information[1]) >= 0, "shows " + information[1])
            // The licence text waits until asked for.
            verify(texts.indexOf("The full text of the licence.") < 0)
            const show = findButton(object, "Show licence text")
            verify(show)
            mouseClick(show)
            tryVerify(function() { return shownTexts(object).indexOf("The full text of the licence.") >= 0 })
            compare(show.text, "Hide licence text")
            mouseClick(show)
            tryVerify(function() { return shownTexts(object).indexOf("The full text of the licence.") < 0 })
            if (data.component === pageComponent) {
                compare(object.title, "About Test Application")
            }
        }

        function test_copy_data() {
            return test_fields_data()
        }

        function test_copy(data) {
            const object = create(data)
            const content = about(data, object)
            const button = findButton(object, "Copy version information")
            verify(button)
            // Something else on the clipboard first, so that only the click can put the text there.
            clipboardReader.text = "stale"
            clipboardReader.selectAll()
            clipboardReader.copy()
            clipboardReader.text = ""
            mouseClick(button)
            clipboardReader.paste()
            compare(clipboardReader.text, content.versionText)
            const lines = clipboardReader.text.split("\n")
            compare(lines[0], "Test Application 4.5.6")
            compare(lines[1], "Engine Library: 7.8")
            verify(lines[2].indexOf("Lumorana: 2.") === 0, lines[2])
            verify(/^Qt: \d+\.\d+\.\d+ \(built against \d+\.\d+\.\d+\)$/.test(lines[3]), lines[3])
            compare(lines[4], Lumo.Settings.information[1])
        }

        // The buttons are reached with Tab and pressed with Space.
        function test_copyByKeyboard() {
            const page = create({ component: pageComponent })
            const homepage = findButton(page, "Homepage")
            const copy = findButton(page, "Copy version information")
            homepage.forceActiveFocus(Qt.TabFocusReason)
            for (let i = 0; i < 5 && !copy.activeFocus; ++i) {
                keyClick(Qt.Key_Tab)
            }
            verify(copy.activeFocus)
            clipboardReader.text = "stale"
            clipboardReader.selectAll()
            clipboardReader.copy()
            clipboardReader.text = ""
            keyClick(Qt.Key_Space)
            clipboardReader.paste()
            compare(clipboardReader.text, page.versionText)
        }

        // Missing, empty or malformed data shows what it can and nothing else.
        function test_partialData_data() {
            return [
                { tag: "nothing", data: undefined, shown: [] },
                { tag: "null", data: null, shown: [] },
                { tag: "name only", data: { displayName: "Only" }, shown: ["Only"] },
                { tag: "lists that are no lists", data: { displayName: "Odd", authors: "Ada", licenses: 3, components: null }, shown: ["Odd"] },
                { tag: "null entries", data: { authors: [null, { name: "Ada" }, 5] }, shown: ["Ada"] }
            ]
        }

        function test_partialData(data) {
            const page = createTemporaryObject(pageComponent, scene, { aboutData: data.data })
            verify(page)
            waitForRendering(page)
            const texts = shownTexts(page)
            for (const text of data.shown) {
                verify(texts.indexOf(text) >= 0, text)
            }
            verify(texts.indexOf("Homepage") < 0)
            verify(texts.indexOf("Copyright") < 0)
            verify(texts.indexOf("Credits") < 0)
            // The framework and Qt are always listed.
            verify(texts.indexOf("Lumorana") >= 0)
        }
    }
}

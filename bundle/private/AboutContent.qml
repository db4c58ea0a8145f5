// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Layouts 1.15
import QtQuick.Controls 2.15 as QQC2
import org.zeq.lumorana 2.20 as Lumo
import org.zeq.lumorana.private 2.6 as LumoPrivate
import "." as Private

// What an about page shows, from an about-data object: the application's name, version and
// description, its links, copyright and licences, components, authors and credits.
ColumnLayout {
    id: root

    property var aboutData: ({})

    // The framework and Qt as components, read from the module's own information lines: the
    // first names the framework version, the last the Qt version, the middle one the windowing
    // system.
    readonly property var informationComponents: {
        const info = Lumo.Settings.information || []
        const versionOf = function(line) {
            const match = /(\d+(\.\d+)+.*)$/.exec(line || "")
            return match ? match[1] : ""
        }
        const result = []
        if (info.length > 0) {
            result.push({ name: "Lumorana", version: versionOf(info[0]) })
        }
        if (info.length > 2) {
            result.push({ name: "Qt", version: versionOf(info[info.length - 1]) })
        }
        return result
    }
    readonly property string windowingSystem: {
        const info = Lumo.Settings.information || []
        return info.length > 2 ? info[1] : ""
    }
    readonly property var allComponents: __list("components").concat(informationComponents)

    // The version information the copy button puts on the clipboard.
    readonly property string versionText: {
        const lines = []
        const name = __text("displayName")
        const version = __text("version")
        if (name.length > 0 || version.length > 0) {
            lines.push((name + " " + version).trim())
        }
        for (const component of allComponents) {
            lines.push(((component.name || "") + ": " + (component.version || "")).trim())
        }
        if (windowingSystem.length > 0) {
            lines.push(windowingSystem)
        }
        return lines.join("\n")
    }

    signal versionInformationCopied()

    function copyVersionInformation() {
        LumoPrivate.CopyHelperPrivate.copyTextToClipboard(versionText)
        copiedNote.visible = true
        copiedTimer.restart()
        versionInformationCopied()
    }

    function __text(name) {
        const value = aboutData ? aboutData[name] : undefined
        return value === undefined || value === null ? "" : String(value)
    }
    function __list(name) {
        const value = aboutData ? aboutData[name] : undefined
        return Array.isArray(value) ? value.filter(function(entry) { return entry !== null && typeof entry === "object" }) : []
    }
    function __openUrl(url) {
        if (url && String(url).length > 0) {
            Qt.openUrlExternally(url)
        }
    }
    function __mailUrl(address) {
        const text = String(address)
        return text.indexOf(":") >= 0 ? text : "mailto:" + text
    }

    spacing: Lumo.Units.largeSpacing

    // Name, version and description beside the application's icon.
    RowLayout {
        Layout.fillWidth: true
        spacing: Lumo.Units.largeSpacing

        Lumo.Icon {
            readonly property string logo: root.__text("programLogo")
            source: logo.length > 0 ? logo : "help-about"
            Layout.preferredWidth: Lumo.Units.iconSizes.huge
            Layout.preferredHeight: Lumo.Units.iconSizes.huge
            Layout.alignment: Qt.AlignTop
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: Lumo.Units.smallSpacing
            Lumo.Heading {
                Layout.fillWidth: true
                level: 1
                text: root.__text("displayName")
                visible: text.length > 0
            }
            Lumo.Label {
                Layout.fillWidth: true
                text: root.__text("version").length > 0 ? qsTr("Version %1").arg(root.__text("version")) : ""
                visible: text.length > 0
                opacity: 0.8
            }
            Lumo.Label {
                Layout.fillWidth: true
                text: root.__text("shortDescription")
                visible: text.length > 0
            }
        }
    }

    Flow {
        Layout.fillWidth: true
        spacing: Lumo.Units.smallSpacing

        Private.Button {
            visible: root.__text("homepage").length > 0
            text: qsTr("Homepage")
            icon.name: "emblem-symbolic-link-symbolic"
            Accessible.description: root.__text("homepage")
            onClicked: root.__openUrl(root.__text("homepage"))
        }
        Private.Button {
            visible: root.__text("bugAddress").length > 0
            text: qsTr("Report a bug")
            icon.name: "dialog-warning"
            Accessible.description: root.__text("bugAddress")
            onClicked: {
                const address = root.__text("bugAddress")
                root.__openUrl(address.indexOf("@") > 0 && address.indexOf("/") < 0 ? root.__mailUrl(address) : address)
            }
        }
        Private.Button {
            objectName: "copyVersionButton"
            text: qsTr("Copy version information")
            icon.name: "edit-copy"
            Accessible.description: qsTr("Copies the versions of the application and its components to the clipboard")
            onClicked: root.copyVersionInformation()
        }
        Lumo.Label {
            id: copiedNote
            visible: false
            text: qsTr("Copied to the clipboard")
            color: Lumo.Theme.positiveTextColor
            Timer {
                id: copiedTimer
                interval: 3000
                onTriggered: copiedNote.visible = false
            }
        }
    }

    Lumo.Label {
        Layout.fillWidth: true
        text: root.__text("otherText")
        visible: text.length > 0
    }

    Private.AboutSection {
        title: qsTr("Copyright")
        visible: root.__text("copyrightStatement").length > 0 || licenceRepeater.count > 0

        Lumo.Label {
            Layout.fillWidth: true
            text: root.__text("copyrightStatement")
            visible: text.length > 0
        }
        Repeater {
            id: licenceRepeater
            model: root.__list("licenses")
            delegate: ColumnLayout {
                id: licence
                property bool expanded: false
                readonly property string licenceText: modelData.text !== undefined && modelData.text !== null ? String(modelData.text) : ""
                Layout.fillWidth: true
                spacing: Lumo.Units.smallSpacing

                RowLayout {
                    Layout.fillWidth: true
                    Lumo.Label {
                        Layout.fillWidth: true
                        text: qsTr("Licence: %1").arg(modelData.name || modelData.spdx || "")
                    }
                    Private.Button {
                        visible: licence.licenceText.length > 0
                        flat: true
                        text: licence.expanded ? qsTr("Hide licence text") : qsTr("Show licence text")
                        onClicked: licence.expanded = !licence.expanded
                    }
                }
                Rectangle {
                    visible: licence.expanded
                    Layout.fillWidth: true
                    implicitHeight: licenceLabel.implicitHeight + 2 * Lumo.Units.largeSpacing
                    color: Lumo.Theme.alternateBackgroundColor
                    border.width: 1
                    border.color: Private.Style.borderColor(Lumo.Theme)
                    radius: Lumo.Units.smallSpacing
                    Lumo.Label {
                        id: licenceLabel
                        anchors.fill: parent
                        anchors.margins: Lumo.Units.largeSpacing
                        text: licence.licenceText
                        textFormat: Text.PlainText
                        // Fixed: following the line count would loop with the frame's height.
                        verticalAlignment: Text.AlignTop
                        font.family: "monospace"
                        font.pointSize: Lumo.Theme.smallFont.pointSize > 0 ? Lumo.Theme.smallFont.pointSize : 8
                        wrapMode: Text.Wrap
                    }
                }
            }
        }
    }

    Private.AboutSection {
        title: qsTr("Components")
        visible: root.allComponents.length > 0

        Repeater {
            model: root.allComponents
            delegate: RowLayout {
                Layout.fillWidth: true
                spacing: Lumo.Units.largeSpacing
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 0
                    Lumo.Label {
                        Layout.fillWidth: true
                        text: modelData.name || ""
                        font.weight: Font.DemiBold
                    }
                    Lumo.Label {
                        Layout.fillWidth: true
                        text: modelData.description || ""
                        visible: text.length > 0
                        font: Lumo.Theme.smallFont
                        opacity: 0.8
                    }
                }
                Lumo.Label {
                    text: modelData.version || ""
                    visible: text.length > 0
                    opacity: 0.8
                }
                Private.ToolButton {
                    // Kept in place when absent, so that the versions stand in a column.
                    enabled: (modelData.webAddress || "").length > 0
                    opacity: enabled ? 1 : 0
                    Accessible.ignored: !enabled
                    icon.name: "emblem-symbolic-link-symbolic"
                    display: QQC2.AbstractButton.IconOnly
                    text: qsTr("Visit %1's website").arg(modelData.name || "")
                    onClicked: root.__openUrl(modelData.webAddress)
                }
            }
        }
        Lumo.Label {
            Layout.fillWidth: true
            text: root.windowingSystem
            visible: text.length > 0
            font: Lumo.Theme.smallFont
            opacity: 0.8
        }
    }

    Private.AboutPeople {
        title: qsTr("Authors")
        people: root.__list("authors")
        about: root
    }
    Private.AboutPeople {
        title: qsTr("Credits")
        people: root.__list("credits")
        about: root
    }
    Private.AboutPeople {
        title: qsTr("Translators")
        people: root.__list("translators")
        about: root
    }
}

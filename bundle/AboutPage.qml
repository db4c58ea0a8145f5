// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Layouts 1.15
import org.zeq.lumorana 2.20 as Lumo
import "private" as Private

/*!
    \qmltype AboutPage
    \ingroup lumorana-settings
    \inqmlmodule org.zeq.lumorana
    \inherits ScrollablePage
    \since 2.6
    \brief A ready page about the application, made from an about-data object.

    The page is titled "About" and the application's name and scrolls through what an
    AboutItem shows: name, version and description, homepage and bug-report links, a button
    that copies the version information, copyright and licences (texts shown on demand),
    components with their versions (the framework and Qt filled in automatically), authors,
    credits and translators.

    \snippet AboutPage.qml 0

    \shots AboutPage

    \sa CategorizedSettings, GenericSettingsPage, SettingAction, AboutItem, {Settings and about
        pages}
*/
Lumo.ScrollablePage {
    id: root

    /*!
        \qmlproperty var AboutPage::aboutData
        A JavaScript object describing the application; see AboutItem::aboutData for its members.
    */
    property alias aboutData: content.aboutData

    /*!
        \qmlproperty string AboutPage::versionText
        The text the page's copy button puts on the clipboard.
    */
    readonly property alias versionText: content.versionText

    /*!
        Puts \l versionText on the clipboard.
    */
    function copyVersionInformation() {
        content.copyVersionInformation()
    }

    title: {
        const name = content.__text("displayName")
        return name.length > 0 ? qsTr("About %1").arg(name) : qsTr("About")
    }

    Accessible.role: Accessible.Pane
    Accessible.name: title
    Accessible.description: content.__text("shortDescription")

    Private.AboutContent {
        id: content
        Layout.fillWidth: true
        // Lines stay readable on a wide screen.
        Layout.maximumWidth: Lumo.Units.gridUnit * 40
        Layout.alignment: Qt.AlignHCenter
    }
}

// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Layouts 1.15
import org.zeq.lumorana 2.20 as Lumo
import "private" as Private

/*!
    \qmltype AboutItem
    \ingroup lumorana-settings
    \inqmlmodule org.zeq.lumorana
    \since 2.19
    \brief What an AboutPage shows, without the page: for a dialog, a sheet or a page of your own.

    A column as wide as it is given, as tall as its content: the application's icon, name,
    version and description, buttons for its homepage, for reporting a bug and for copying
    the version information, its copyright and licences (each licence text shown on demand),
    its components with their versions (the framework and Qt among them, filled in
    automatically), and its authors, credits and translators with their e-mail addresses and
    websites. Put it in a scrolling view when it may be taller than the room it has.

    \snippet AboutItem.qml 0

    \shots AboutItem

    \sa CategorizedSettings, GenericSettingsPage, SettingAction, AboutPage, {Settings and about
        pages}
*/
Item {
    id: root

    /*!
        \qmlproperty var AboutItem::aboutData
        A JavaScript object describing the application, all members optional:
        \list
        \li \c displayName, \c version, \c shortDescription, \c otherText: strings;
        \li \c programLogo: an icon name or image URL;
        \li \c homepage: a URL; \c bugAddress: a URL or e-mail address;
        \li \c copyrightStatement: a string;
        \li \c licenses: a list of \c {name, spdx, text};
        \li \c components: a list of \c {name, description, version, webAddress};
        \li \c authors, \c credits, \c translators: lists of
            \c {name, task, emailAddress, webAddress, avatarUrl}.
        \endlist
    */
    property alias aboutData: content.aboutData

    /*!
        \qmlproperty string AboutItem::versionText
        The text "Copy version information" puts on the clipboard: the application's name and
        version, one line per component with its version, and the windowing system.
    */
    readonly property alias versionText: content.versionText

    /*!
        Emitted when the version information has been put on the clipboard.
    */
    signal versionInformationCopied()

    /*!
        Puts \l versionText on the clipboard.
    */
    function copyVersionInformation() {
        content.copyVersionInformation()
    }

    implicitWidth: content.implicitWidth
    // Assigned rather than bound: the content's height follows its width, and a binding read
    // while the column arranges itself would count as a loop.
    implicitHeight: 0

    Accessible.role: Accessible.Pane
    Accessible.name: qsTr("About %1").arg(content.__text("displayName"))
    Accessible.description: content.__text("shortDescription")

    Private.AboutContent {
        id: content
        width: root.width
        onImplicitHeightChanged: root.implicitHeight = implicitHeight
        onVersionInformationCopied: root.versionInformationCopied()
        Component.onCompleted: root.implicitHeight = implicitHeight
    }
}

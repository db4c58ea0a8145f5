// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Layouts 1.15
import org.zeq.lumorana 2.20 as Lumo

/*!
    \qmltype GenericSettingsPage
    \ingroup lumorana-settings
    \inqmlmodule org.zeq.lumorana
    \inherits ScrollablePage
    \since 2.18
    \brief A ready page for one category of settings.

    A scrolling page whose children stand in a column, with an optional \l description above
    them: put a FormLayout or a few rows of controls in it and give it to a SettingAction.

    \snippet GenericSettingsPage.qml 0

    \shots GenericSettingsPage

    \sa CategorizedSettings, SettingAction, AboutPage, AboutItem, {Settings and about pages}
*/
Lumo.ScrollablePage {
    id: root

    /*!
        A sentence about the category, shown above the settings; empty shows nothing.
    */
    property string description

    Accessible.role: Accessible.Pane
    Accessible.name: title
    Accessible.description: description

    Lumo.Label {
        Layout.fillWidth: true
        Layout.bottomMargin: Lumo.Units.smallSpacing
        visible: root.description.length > 0
        text: root.description
        opacity: 0.8
    }
}

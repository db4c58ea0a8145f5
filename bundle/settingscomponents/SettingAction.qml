// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import org.zeq.lumorana 2.20 as Lumo

/*!
    \qmltype SettingAction
    \ingroup lumorana-settings
    \inqmlmodule org.zeq.lumorana
    \inherits Action
    \since 2.18
    \brief One category of a CategorizedSettings: its icon, its text and the page it opens.

    The action's \c text and \c icon label the category in the settings sidebar or list; the
    page comes from \l page, a component file (a relative URL is taken relative to the file
    that sets it), or from \l pageComponent. The action is triggered when its category opens.

    \snippet SettingAction.qml 0

    \shots SettingAction

    \sa CategorizedSettings, GenericSettingsPage, AboutPage, AboutItem, {Settings and about pages}
*/
Lumo.Action {
    /*!
        The component file of the category's page.
    */
    property url page

    /*!
        The category's page as a component; used instead of \l page when set.
    */
    property Component pageComponent: null

    /*!
        Properties given to the page when it is created.
    */
    property var initialProperties: ({})
}

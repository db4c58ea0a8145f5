// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import org.zeq.lumorana 2.20 as Lumo

/*!
    \qmltype PasswordField
    \ingroup lumorana-text
    \inqmlmodule org.zeq.lumorana
    \inherits ActionTextField
    \since 2.8
    \brief A text field for passwords, with an action that shows or hides what was typed.

    \snippet PasswordField.qml 0

    \shots PasswordField

    \sa Label, Heading, SelectableLabel, LinkButton, UrlButton, ActionTextField, SearchField,
        InputMethod, SpellChecking, MnemonicData, {Text and fields}
*/
Lumo.ActionTextField {
    id: root

    /*! Whether the typed text is shown in clear. */
    property bool showPassword: false

    echoMode: showPassword ? TextInput.Normal : TextInput.Password
    placeholderText: qsTr("Password")
    inputMethodHints: Qt.ImhHiddenText | Qt.ImhSensitiveData | Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText

    rightActions: [
        Lumo.Action {
            icon.name: root.showPassword ? "view-hidden" : "view-visible"
            text: root.showPassword ? qsTr("Hide Password") : qsTr("Show Password")
            onTriggered: root.showPassword = !root.showPassword
        }
    ]
}

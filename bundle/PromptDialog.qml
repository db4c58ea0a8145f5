// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Layouts 1.15
import QtQuick.Controls 2.15 as QQC2
import QtQuick.Templates 2.15 as T
import org.zeq.lumorana 2.20 as Lumo

/*!
    \qmltype PromptDialog
    \ingroup lumorana-popups
    \inqmlmodule org.zeq.lumorana
    \inherits Dialog
    \since 2.19
    \brief A dialog that asks a short question, optionally with a text field for the answer.

    It shows \l text above its buttons (OK and Cancel unless \c standardButtons says
    otherwise) and, when \l showTextField is set, a field whose text is the answer; Enter in
    the field accepts. \c accepted() and \c rejected() tell how it was left.

    \snippet PromptDialog.qml 0

    \shots PromptDialog

    \sa Dialog, MenuDialog, OverlaySheet, {Dialogs and sheets}
*/
Lumo.Dialog {
    id: root

    /*! The message, in plain or styled text. */
    property string text

    /*! Whether a text field is shown under the message. */
    property bool showTextField: false

    /*!
        \qmlproperty TextField PromptDialog::textField
        The text field, for its text, placeholder or validator.
    */
    readonly property alias textField: field

    showCloseButton: false
    standardButtons: T.Dialog.Ok | T.Dialog.Cancel
    maximumWidth: Lumo.Units.gridUnit * 24

    onOpened: {
        if (showTextField) {
            field.forceActiveFocus()
        }
    }

    ColumnLayout {
        spacing: Lumo.Units.largeSpacing
        Lumo.Label {
            Layout.fillWidth: true
            text: root.text
            textFormat: Text.StyledText
            visible: text.length > 0
        }
        QQC2.TextField {
            id: field
            objectName: "promptTextField"
            // The field answers the prompt: it is named after the question, or the title.
            Accessible.name: root.text.length > 0 ? root.text.replace(/<[^>]*>/g, "") : root.title
            Layout.fillWidth: true
            visible: root.showTextField
            selectByMouse: true
            color: Lumo.Theme.textColor
            placeholderTextColor: Lumo.Theme.disabledTextColor
            selectionColor: Lumo.Theme.highlightColor
            selectedTextColor: Lumo.Theme.highlightedTextColor
            onAccepted: root.accept()
        }
    }
}

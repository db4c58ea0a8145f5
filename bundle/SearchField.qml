// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import org.zeq.lumorana 2.20 as Lumo

/*!
    \qmltype SearchField
    \ingroup lumorana-text
    \inqmlmodule org.zeq.lumorana
    \inherits ActionTextField
    \since 2.8
    \brief A text field for searching, with a search icon and a clear action.

    While \l autoAccept is on, \c accepted() follows the typing: at once after each change,
    or, with \l delaySearch, once after typing has paused for \l delay milliseconds. The clear
    action appears when there is text; it empties the field and accepts. Ctrl+F focuses the
    field unless \c focusSequence says otherwise.

    \snippet SearchField.qml 0

    \shots SearchField

    \sa Label, Heading, SelectableLabel, LinkButton, UrlButton, ActionTextField, PasswordField,
        InputMethod, SpellChecking, MnemonicData, {Text and fields}
*/
Lumo.ActionTextField {
    id: root

    /*! Whether \c accepted() is emitted while typing, not only on Enter. */
    property bool autoAccept: true

    /*! Whether \c accepted() waits for a pause in typing instead of following each change. */
    property bool delaySearch: false

    /*! The pause, in milliseconds, that \l delaySearch waits for. */
    property int delay: Lumo.Units.humanMoment / 4

    placeholderText: qsTr("Search…")
    focusSequence: StandardKey.Find
    inputMethodHints: Qt.ImhNoPredictiveText
    Accessible.searchEdit: true

    leftActions: [
        Lumo.Action {
            icon.name: "edit-find"
            text: qsTr("Search")
            onTriggered: root.forceActiveFocus()
        }
    ]
    rightActions: [
        Lumo.Action {
            icon.name: "edit-clear"
            text: qsTr("Clear search")
            visible: root.text.length > 0
            onTriggered: {
                // Clearing already accepts when every change does; accept exactly once.
                const acceptsOnChange = root.autoAccept && !root.delaySearch
                root.clear()
                root.__stopAcceptTimer()
                if (!acceptsOnChange) {
                    root.accepted()
                }
                root.forceActiveFocus()
            }
        }
    ]

    onTextChanged: {
        if (!autoAccept) {
            return
        }
        if (delaySearch) {
            // Made on the first delayed search, and kept: most fields never wait.
            if (!__acceptTimer) {
                __acceptTimer = Qt.createQmlObject("import QtQuick 2.15; Timer {}", root, "SearchField")
                __acceptTimer.interval = Qt.binding(function() { return root.delay })
                __acceptTimer.triggered.connect(root.accepted)
            }
            __acceptTimer.restart()
        } else {
            accepted()
        }
    }
    onAccepted: __stopAcceptTimer()

    /*! \internal The timer of a delayed search, once one was asked for. */
    property Timer __acceptTimer: null
    /*! \internal */
    function __stopAcceptTimer() {
        if (__acceptTimer) {
            __acceptTimer.stop()
        }
    }
}

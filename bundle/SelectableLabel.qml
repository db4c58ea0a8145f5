// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import org.zeq.lumorana 2.20 as Lumo
import "private" as Private

/*!
    \qmltype SelectableLabel
    \ingroup lumorana-text
    \inqmlmodule org.zeq.lumorana
    \inherits TextArea
    \since 2.20
    \brief Read-only text that looks like a Label and can be selected and copied.

    Select with the mouse (a double click takes a word, a triple click its paragraph, and
    \c pressed() and \c released() come as from a TextArea), with Shift and the arrow keys or
    Ctrl+A, or with a long press on a
    touch screen, which selects the word under the finger and offers a menu; Ctrl+C and the
    menu copy the selection.

    \snippet SelectableLabel.qml 0

    \shots SelectableLabel

    \sa Label, Heading, LinkButton, UrlButton, ActionTextField, SearchField, PasswordField,
        InputMethod, SpellChecking, MnemonicData, {Text and fields}
*/
T.TextArea {
    id: root

    readOnly: true
    selectByMouse: true
    persistentSelection: false
    activeFocusOnTab: true
    wrapMode: Text.WordWrap
    textFormat: TextEdit.AutoText
    padding: 0
    background: null
    font: Lumo.Theme.defaultFont
    color: enabled ? Lumo.Theme.textColor : Lumo.Theme.disabledTextColor
    selectionColor: Lumo.Theme.highlightColor
    selectedTextColor: Lumo.Theme.highlightedTextColor

    implicitWidth: Math.max(contentWidth + leftPadding + rightPadding, implicitBackgroundWidth + leftInset + rightInset)
    implicitHeight: Math.max(contentHeight + topPadding + bottomPadding, implicitBackgroundHeight + topInset + bottomInset)

    Accessible.role: Accessible.StaticText
    Accessible.name: text
    Accessible.readOnly: true

    onLinkActivated: Qt.openUrlExternally(link)

    // The mouse is handled here rather than by the text item: once a drag leaves the text, Qt 6's
    // read-only text selects all of it and stops following the pointer. Touch is left to the text
    // item and the long press below.
    MouseArea {
        property int anchor: 0
        // A press soon after a double click, where it was, selects the paragraph, as a text
        // area does; dragging on from there leaves that selection alone.
        property double doubleClickTime: 0
        property point doubleClickAt
        property bool paragraphSelected: false
        function isThirdClick(mouse) {
            return Date.now() - doubleClickTime < Qt.styleHints.mouseDoubleClickInterval
                && Math.abs(mouse.x - doubleClickAt.x) + Math.abs(mouse.y - doubleClickAt.y) < Qt.styleHints.startDragDistance
        }
        function selectParagraph(at) {
            // One character per paragraph break in the plain text, as in the document.
            const plain = root.getText(0, root.length)
            const start = plain.lastIndexOf("\n", at - 1) + 1
            const end = plain.indexOf("\n", at)
            // With its break, as a text area's triple click takes it.
            root.select(start, end < 0 ? root.length : end + 1)
        }
        anchors.fill: parent
        enabled: root.selectByMouse
        acceptedButtons: Qt.LeftButton
        cursorShape: root.hoveredLink ? Qt.PointingHandCursor : Qt.IBeamCursor
        onPressed: function(mouse) {
            if (mouse.source !== Qt.MouseEventNotSynthesized) {
                mouse.accepted = false
                return
            }
            root.forceActiveFocus(Qt.MouseFocusReason)
            root.pressed(mouse)
            const at = root.positionAt(mouse.x, mouse.y)
            paragraphSelected = isThirdClick(mouse)
            doubleClickTime = 0
            if (paragraphSelected) {
                selectParagraph(at)
            } else if (mouse.modifiers & Qt.ShiftModifier) {
                // Shift extends the selection from its fixed end.
                anchor = root.cursorPosition === root.selectionEnd ? root.selectionStart : root.selectionEnd
                root.select(anchor, at)
            } else {
                anchor = at
                root.cursorPosition = at
            }
        }
        onPositionChanged: function(mouse) {
            if (!paragraphSelected) {
                root.select(anchor, root.positionAt(mouse.x, mouse.y))
            }
        }
        onReleased: mouse => root.released(mouse)
        onPressAndHold: mouse => root.pressAndHold(mouse)
        onDoubleClicked: function(mouse) {
            root.cursorPosition = root.positionAt(mouse.x, mouse.y)
            root.selectWord()
            doubleClickTime = Date.now()
            doubleClickAt = Qt.point(mouse.x, mouse.y)
        }
        onClicked: function(mouse) {
            const link = root.linkAt(mouse.x, mouse.y)
            if (link.length > 0 && root.selectedText.length === 0) {
                root.linkActivated(link)
            }
        }
    }
    TapHandler {
        acceptedDevices: PointerDevice.TouchScreen
        onLongPressed: {
            root.forceActiveFocus()
            const at = root.positionAt(point.position.x, point.position.y)
            root.cursorPosition = at
            root.selectWord()
            menu.popup()
        }
    }
    TapHandler {
        acceptedButtons: Qt.RightButton
        onTapped: menu.popup()
    }

    Private.Menu {
        id: menu
        Private.MenuItem {
            icon.name: "edit-copy"
            text: qsTr("Copy")
            enabled: root.selectedText.length > 0
            onTriggered: root.copy()
        }
        Private.MenuItem {
            text: qsTr("Select All")
            onTriggered: root.selectAll()
        }
    }
}

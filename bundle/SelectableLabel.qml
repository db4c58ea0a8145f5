import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import org.zeq.lumorana 2.20 as Lumo
import "private" as Private

/*!
    \qmltype SelectableLabel
    \inqmlmodule org.zeq.lumorana
    \inherits TextArea
    \since 2.20
    \brief Read-only text that looks like a Label and can be selected and copied.

    Select with the mouse, with Shift and the arrow keys or Ctrl+A, or with a long press on a
    touch screen, which selects the word under the finger and offers a menu; Ctrl+C and the
    menu copy the selection.

    \snippet SelectableLabel.qml 0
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
            const at = root.positionAt(mouse.x, mouse.y)
            if (mouse.modifiers & Qt.ShiftModifier) {
                // Shift extends the selection from its fixed end.
                anchor = root.cursorPosition === root.selectionEnd ? root.selectionStart : root.selectionEnd
                root.select(anchor, at)
            } else {
                anchor = at
                root.cursorPosition = at
            }
        }
        onPositionChanged: function(mouse) {
            root.select(anchor, root.positionAt(mouse.x, mouse.y))
        }
        onDoubleClicked: function(mouse) {
            root.cursorPosition = root.positionAt(mouse.x, mouse.y)
            root.selectWord()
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

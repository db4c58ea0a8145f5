// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import org.zeq.lumorana 2.20 as Lumo

/*!
    \qmltype LinkButton
    \ingroup lumorana-text
    \inqmlmodule org.zeq.lumorana
    \inherits Label
    \since 2.6
    \brief A text that looks and acts like a link.

    It is drawn in the link colour, underlined while hovered or focused, darker while pressed,
    and reacts to the mouse buttons in \l acceptedButtons, to Enter, Return and Space when it
    has the keyboard focus, and to Tab. \l clicked() and \l pressed() carry the mouse event,
    or null when a key triggered them.

    \snippet LinkButton.qml 0

    \shots LinkButton

    \sa Label, Heading, SelectableLabel, UrlButton, ActionTextField, SearchField, PasswordField,
        InputMethod, SpellChecking, MnemonicData, {Text and fields}
*/
Lumo.Label {
    id: root

    /*!
        \qmlproperty Qt::MouseButtons LinkButton::acceptedButtons
        The mouse buttons the link reacts to.
    */
    property alias acceptedButtons: area.acceptedButtons

    /*!
        \qmlproperty MouseArea LinkButton::mouseArea
        The mouse area, for its hover state or cursor.
    */
    readonly property alias mouseArea: area

    /*! Whether the link is being pressed. */
    readonly property bool down: area.pressed

    /*! Emitted when the link is activated by a mouse button or a key. */
    signal clicked(var mouse)

    /*! Emitted when a mouse button is pressed on the link. */
    signal pressed(var mouse)

    activeFocusOnTab: true
    color: !enabled ? Lumo.Theme.disabledTextColor
         : down ? Qt.darker(Lumo.Theme.linkColor, 1.3)
         : Lumo.Theme.linkColor
    font.underline: enabled && (area.containsMouse || activeFocus)
    wrapMode: Text.NoWrap
    elide: Text.ElideRight

    Accessible.role: Accessible.Link
    Accessible.name: text
    Accessible.onPressAction: clicked(null)

    Keys.onPressed: event => {
        if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space) {
            event.accepted = true
            root.clicked(null)
        }
    }

    MouseArea {
        id: area
        // Qt reports any text item as static text; the link speaks through its pointer area.
        Accessible.role: Accessible.Link
        Accessible.name: root.text
        Accessible.description: root.Accessible.description
        Accessible.onPressAction: root.clicked(null)
        anchors.fill: parent
        hoverEnabled: true
        enabled: root.enabled
        cursorShape: Qt.PointingHandCursor
        onPressed: mouse => root.pressed(mouse)
        onClicked: mouse => root.clicked(mouse)
    }
}

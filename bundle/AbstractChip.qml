// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import org.zeq.lumorana 2.20 as Lumo
import "private" as Private

/*!
    \qmltype AbstractChip
    \ingroup lumorana-messages
    \inqmlmodule org.zeq.lumorana
    \inherits AbstractButton
    \since 2.19
    \brief The base of a chip: a small rounded button for a tag or filter.

    It draws the rounded frame and knows whether it is \l closable; its content is up to the
    type built on it (Chip shows an icon, the text and a remove button). A closable chip
    emits \l removed() from its remove button or the Delete key.

    \snippet AbstractChip.qml 0

    \shots AbstractChip

    \sa InlineMessage, MessageType, PlaceholderMessage, LoadingPlaceholder, Chip, Avatar, Hero,
        NameUtils, {Messages, placeholders and people}
*/
T.AbstractButton {
    id: root

    /*! Whether the chip offers to remove itself. */
    property bool closable: true

    /*! Emitted when the user asks to remove a closable chip. */
    signal removed()

    Lumo.Theme.colorSet: Lumo.Theme.Button
    Lumo.Theme.inherit: false

    hoverEnabled: true
    padding: Lumo.Units.smallSpacing
    leftPadding: Lumo.Units.smallSpacing * 2
    rightPadding: closable ? Lumo.Units.smallSpacing : Lumo.Units.smallSpacing * 2
    spacing: Lumo.Units.smallSpacing
    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset, implicitContentHeight + topPadding + bottomPadding)
    icon.width: Lumo.Units.iconSizes.small
    icon.height: Lumo.Units.iconSizes.small

    Accessible.role: checkable ? Accessible.CheckBox : Accessible.Button
    Accessible.name: text
    Accessible.checkable: checkable
    Accessible.checked: checked

    Keys.onDeletePressed: {
        if (closable) {
            removed()
        }
    }

    background: Rectangle {
        implicitHeight: Lumo.Units.gridUnit * 1.5
        implicitWidth: implicitHeight
        radius: height / 2
        color: Private.Style.stateBackground(Lumo.Theme, root.down, root.checked, root.hovered)
        border.width: 1
        border.color: root.visualFocus || root.checked ? Lumo.Theme.highlightColor : Private.Style.strongBorderColor(Lumo.Theme)
    }
}

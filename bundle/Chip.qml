// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Layouts 1.15
import QtQuick.Templates 2.15 as T
import org.zeq.lumorana 2.20 as Lumo
import "private" as Private

/*!
    \qmltype Chip
    \ingroup lumorana-messages
    \inqmlmodule org.zeq.lumorana
    \inherits AbstractChip
    \since 2.19
    \brief A chip with an icon, a text and, when closable, a button that removes it.

    Chips are checkable by default, for filters that can be turned on and off. The text is
    shown as plain text, markup included.

    \snippet Chip.qml 0

    \shots Chip

    \sa InlineMessage, MessageType, PlaceholderMessage, LoadingPlaceholder, AbstractChip, Avatar,
        Hero, NameUtils, {Messages, placeholders and people}
*/
Lumo.AbstractChip {
    id: root

    /*! \internal */
    readonly property color __accent: checked ? Lumo.Theme.highlightColor : Lumo.Theme.textColor

    checkable: true

    contentItem: RowLayout {
        spacing: root.spacing
        LayoutMirroring.enabled: root.mirrored
        Lumo.Icon {
            visible: root.icon.name.length > 0 || root.icon.source.toString().length > 0
            source: root.icon.name.length > 0 ? root.icon.name : root.icon.source
            implicitWidth: root.icon.width
            implicitHeight: root.icon.height
            isMask: true
            color: root.__accent
        }
        Lumo.Label {
            Layout.fillWidth: true
            text: root.text
            textFormat: Text.PlainText
            // The checked chip's background and icon carry the accent; its text stays readable.
            color: Lumo.Theme.textColor
            wrapMode: Text.NoWrap
        }
        Private.ToolButton {
            objectName: "chipRemoveButton"
            visible: root.closable
            icon.name: "window-close"
            text: qsTr("Remove")
            // Every chip has one: the name says which chip goes.
            Accessible.name: root.text.length > 0 ? qsTr("Remove %1").arg(root.text) : text
            display: T.AbstractButton.IconOnly
            focusPolicy: Qt.NoFocus
            padding: 2
            icon.width: Lumo.Units.iconSizes.small
            icon.height: Lumo.Units.iconSizes.small
            implicitWidth: Lumo.Units.iconSizes.small + 4
            implicitHeight: implicitWidth
            onClicked: root.removed()
        }
    }
}

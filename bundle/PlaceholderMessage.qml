// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Layouts 1.15
import QtQuick.Controls 2.15 as QQC2
import org.zeq.lumorana 2.20 as Lumo
import "private" as Private

/*!
    \qmltype PlaceholderMessage
    \ingroup lumorana-messages
    \inqmlmodule org.zeq.lumorana
    \inherits ColumnLayout
    \since 2.12
    \brief What an empty view shows instead of its content.

    A placeholder message tells the user why a list or page is empty and, when there is one,
    offers the action that fills it: an optional icon, the \l text as a heading, a longer
    \l explanation and a button for \l helpfulAction, centred and in the theme's disabled text
    colour. Centre it in the view (\c{anchors.centerIn: parent}) and give it a width so that
    long texts wrap; parts left empty take no room.

    \snippet PlaceholderMessage.qml 0

    \shots PlaceholderMessage

    \sa InlineMessage, MessageType, LoadingPlaceholder, Chip, AbstractChip, Avatar, Hero, NameUtils,
        {Messages, placeholders and people}
*/
ColumnLayout {
    id: root

    /*! The short message, shown as a heading. */
    property string text
    /*! A longer text under the message; empty (the default) shows none. */
    property string explanation
    /*! The name or URL of an icon above the message; empty (the default) shows none. */
    property string iconName
    /*!
        \qmlproperty Action PlaceholderMessage::helpfulAction
        An Action offered as a button under the text, e.g. "Add an account"; hidden while the
        action's \c visible is false.
    */
    property QtObject helpfulAction

    spacing: Lumo.Units.largeSpacing

    Lumo.Icon {
        Layout.alignment: Qt.AlignHCenter
        visible: root.iconName.length > 0
        implicitWidth: Lumo.Units.iconSizes.huge
        implicitHeight: implicitWidth
        source: root.iconName
        isMask: true
        color: Private.Style.secondaryTextColor(Lumo.Theme)
    }
    Lumo.Heading {
        Layout.fillWidth: true
        Layout.maximumWidth: Lumo.Units.gridUnit * 20
        Layout.alignment: Qt.AlignHCenter
        level: 2
        text: root.text
        horizontalAlignment: Text.AlignHCenter
        color: Private.Style.secondaryTextColor(Lumo.Theme)
        visible: text.length > 0
    }
    Lumo.Label {
        Layout.fillWidth: true
        Layout.maximumWidth: Lumo.Units.gridUnit * 20
        Layout.alignment: Qt.AlignHCenter
        text: root.explanation
        horizontalAlignment: Text.AlignHCenter
        color: Private.Style.secondaryTextColor(Lumo.Theme)
        visible: text.length > 0
    }
    Private.Button {
        Layout.alignment: Qt.AlignHCenter
        visible: root.helpfulAction !== null && root.helpfulAction.visible !== false
        action: root.helpfulAction instanceof QQC2.Action ? root.helpfulAction : null
    }
}

// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Layouts 1.15
import QtQuick.Templates 2.15 as T
import org.zeq.lumorana 2.20 as Lumo
import "private" as Private

/*!
    \qmltype ActionTextField
    \ingroup lumorana-text
    \inqmlmodule org.zeq.lumorana
    \inherits TextField
    \since 2.7
    \brief A text field with actions shown as small icon buttons inside it.

    \l leftActions and \l rightActions appear as icons at the start and end of the field
    (swapped right to left); hidden actions take no room. The text keeps clear of them, and
    the field stays as wide as a plain TextField of the module's Qt Quick Controls style in the
    same layout, and looks the same whichever style the application picked. \l focusSequence gives
    the field a shortcut that puts the keyboard focus into it.

    \snippet ActionTextField.qml 0

    \shots ActionTextField

    \sa Label, Heading, SelectableLabel, LinkButton, UrlButton, SearchField, PasswordField,
        InputMethod, SpellChecking, MnemonicData, {Text and fields}
*/
Private.TextField {
    id: root

    /*! Actions shown as icons at the start of the field. */
    property list<T.Action> leftActions

    /*! Actions shown as icons at the end of the field. */
    property list<T.Action> rightActions

    /*! A key sequence (text or StandardKey) that focuses the field and selects its text. */
    property var focusSequence

    /*! \internal Room kept between the text and the field's edge or its actions. */
    readonly property real __sidePadding: Lumo.Units.smallSpacing * 2


    // The hint names the field; its text is its value.
    Accessible.name: placeholderText

    /*! \internal Right to left: the start actions sit on the right. */
    readonly property bool __mirrored: LayoutMirroring.enabled

    leftPadding: __sidePadding + (__mirrored ? endRow.room : startRow.room)
    rightPadding: __sidePadding + (__mirrored ? startRow.room : endRow.room)

    Shortcut {
        sequence: root.focusSequence !== undefined ? root.focusSequence : ""
        enabled: !!root.focusSequence && root.visible && root.enabled
        onActivated: {
            root.forceActiveFocus(Qt.ShortcutFocusReason)
            root.selectAll()
        }
    }

    Private.FieldActions {
        id: startRow
        objectName: "leftActions"
        field: root
        actions: root.leftActions
        // Anchors of a mirrored item swap sides, which puts the start actions on the right.
        LayoutMirroring.enabled: root.__mirrored
        anchors.left: parent ? parent.left : undefined
        anchors.leftMargin: Lumo.Units.smallSpacing
        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
    }
    Private.FieldActions {
        id: endRow
        objectName: "rightActions"
        field: root
        actions: root.rightActions
        LayoutMirroring.enabled: root.__mirrored
        anchors.right: parent ? parent.right : undefined
        anchors.rightMargin: Lumo.Units.smallSpacing
        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
    }
}

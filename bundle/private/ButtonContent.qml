// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Layouts 1.15
import QtQuick.Templates 2.15 as T
import org.zeq.lumorana 2.20 as Lumo

// Icon and text of a button laid out as its `display` asks; the icon is a Lumo.Icon so theme
// names, files and tinting work as everywhere else in the style. An icon-only button makes no
// text layout at all: the label is loaded only while there is text to show.
GridLayout {
    id: root

    property T.AbstractButton control
    // The colour of text and of a mask icon without a colour of its own.
    property color textColor: control.enabled ? Lumo.Theme.textColor : Lumo.Theme.disabledTextColor

    readonly property bool __hasIcon: control.icon.name.length > 0 || control.icon.source.toString().length > 0
    readonly property bool __showIcon: __hasIcon && control.display !== T.AbstractButton.TextOnly
    readonly property bool __showText: control.text.length > 0 && control.display !== T.AbstractButton.IconOnly
    readonly property bool __underIcon: control.display === T.AbstractButton.TextUnderIcon

    // One column for a text under its icon, one row otherwise.
    flow: __underIcon ? GridLayout.TopToBottom : GridLayout.LeftToRight
    rowSpacing: control.spacing
    columnSpacing: control.spacing
    LayoutMirroring.enabled: control.mirrored

    Item { Layout.fillWidth: !root.__underIcon; Layout.fillHeight: root.__underIcon }
    Lumo.Icon {
        visible: root.__showIcon
        source: root.control.icon.name.length > 0 ? root.control.icon.name : root.control.icon.source
        implicitWidth: root.control.icon.width
        implicitHeight: root.control.icon.height
        Layout.preferredWidth: implicitWidth
        Layout.preferredHeight: implicitHeight
        Layout.alignment: Qt.AlignCenter
        color: root.control.icon.color.a > 0 ? root.control.icon.color : root.textColor
        isMask: true
    }
    Loader {
        active: root.__showText
        visible: active
        // From the text's implicit size, as a Loader's own follows the size the layout gives it;
        // rounded up, as the layout cuts fractions of a pixel and the text would elide.
        Layout.preferredWidth: item ? Math.ceil(item.implicitWidth) : 0
        Layout.preferredHeight: item ? Math.ceil(item.implicitHeight) : 0
        Layout.maximumWidth: Layout.preferredWidth
        Layout.fillWidth: !root.__underIcon
        Layout.alignment: Qt.AlignCenter
        sourceComponent: Text {
            text: root.control.text
            // As Qt's own buttons: an action's text is shown as it is, never read as markup.
            textFormat: Text.PlainText
            font: root.control.font
            color: root.textColor
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }
    Item { Layout.fillWidth: !root.__underIcon; Layout.fillHeight: root.__underIcon }
}

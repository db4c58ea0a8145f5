// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import org.zeq.lumorana 2.20 as Lumo
import "." as Private

// The style's single-line field, for the components' fields and for applications under the
// Lumorana Qt Quick Controls style: View colours, a framed box that shows focus in the focus colour.
T.TextField {
    id: control

    Lumo.Theme.colorSet: Lumo.Theme.View
    Lumo.Theme.inherit: false

    implicitWidth: implicitBackgroundWidth + leftInset + rightInset
                   || Math.max(contentWidth, placeholder.implicitWidth) + leftPadding + rightPadding
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding,
                             placeholder.implicitHeight + topPadding + bottomPadding)

    padding: Lumo.Units.smallSpacing
    leftPadding: Lumo.Units.smallSpacing * 2
    rightPadding: Lumo.Units.smallSpacing * 2
    verticalAlignment: TextInput.AlignVCenter
    hoverEnabled: true
    selectByMouse: true

    color: enabled ? Lumo.Theme.textColor : Lumo.Theme.disabledTextColor
    placeholderTextColor: Lumo.Theme.disabledTextColor
    selectionColor: Lumo.Theme.highlightColor
    selectedTextColor: Lumo.Theme.highlightedTextColor

    Accessible.role: Accessible.EditableText

    Text {
        id: placeholder
        // Found by name by the gallery's contrast check, which holds placeholders to 3:1.
        objectName: "placeholder"
        x: control.leftPadding
        y: control.topPadding
        width: control.width - (control.leftPadding + control.rightPadding)
        height: control.height - (control.topPadding + control.bottomPadding)
        text: control.placeholderText
        font: control.font
        color: control.placeholderTextColor
        verticalAlignment: control.verticalAlignment
        horizontalAlignment: control.effectiveHorizontalAlignment
        elide: Text.ElideRight
        visible: !control.length && !control.preeditText && (!control.activeFocus || control.horizontalAlignment !== Qt.AlignHCenter)
    }

    background: Private.FieldBackground {
        control: control
    }
}

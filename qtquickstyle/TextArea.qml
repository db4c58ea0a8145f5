// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import org.zeq.lumorana 2.20 as Lumo
import "impl" as Impl

// A multi-line field: the text field's box and colours, growing with its text.
T.TextArea {
    id: control

    Lumo.Theme.colorSet: Lumo.Theme.View
    Lumo.Theme.inherit: false

    implicitWidth: Math.max(contentWidth + leftPadding + rightPadding,
                            implicitBackgroundWidth + leftInset + rightInset,
                            placeholder.implicitWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(contentHeight + topPadding + bottomPadding,
                             implicitBackgroundHeight + topInset + bottomInset,
                             placeholder.implicitHeight + topPadding + bottomPadding)

    padding: Lumo.Units.smallSpacing * 2
    hoverEnabled: true
    selectByMouse: true

    color: enabled ? Lumo.Theme.textColor : Lumo.Theme.disabledTextColor
    placeholderTextColor: Lumo.Theme.disabledTextColor
    selectionColor: Lumo.Theme.highlightColor
    selectedTextColor: Lumo.Theme.highlightedTextColor

    Text {
        id: placeholder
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
        wrapMode: Text.Wrap
        visible: !control.length && !control.preeditText && (!control.activeFocus || control.horizontalAlignment !== Qt.AlignHCenter)
    }

    background: Impl.FieldBackground {
        control: control
    }
}

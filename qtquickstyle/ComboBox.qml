// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import QtQuick.Window 2.15
import org.zeq.lumorana 2.20 as Lumo
import "impl" as Impl

// A combo box: framed like a button (like a field when editable), a chevron at its end and a
// list of View rows in its popup.
T.ComboBox {
    id: control

    Lumo.Theme.colorSet: editable ? Lumo.Theme.View : Lumo.Theme.Button
    Lumo.Theme.inherit: false

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding,
                             implicitIndicatorHeight + topPadding + bottomPadding)
    padding: Lumo.Units.smallSpacing
    leftPadding: Lumo.Units.smallSpacing * 2 + (mirrored && indicator ? indicator.width + spacing : 0)
    rightPadding: Lumo.Units.smallSpacing * 2 + (!mirrored && indicator ? indicator.width + spacing : 0)
    spacing: Lumo.Units.smallSpacing
    hoverEnabled: true

    delegate: ItemDelegate {
        width: ListView.view ? ListView.view.width : implicitWidth
        text: control.textRole ? (Array.isArray(control.model) ? modelData[control.textRole] : model[control.textRole]) : modelData
        highlighted: control.highlightedIndex === index
        hoverEnabled: control.hoverEnabled
    }

    indicator: Impl.Chevron {
        x: control.mirrored ? Lumo.Units.smallSpacing * 2 : control.width - width - Lumo.Units.smallSpacing * 2
        y: control.topPadding + (control.availableHeight - height) / 2
        color: control.enabled ? Lumo.Theme.textColor : Lumo.Theme.disabledTextColor
    }

    contentItem: T.TextField {
        text: control.editable ? control.editText : control.displayText
        enabled: control.editable
        autoScroll: control.editable
        readOnly: control.down
        inputMethodHints: control.inputMethodHints
        validator: control.validator
        selectByMouse: control.selectTextByMouse
        font: control.font
        color: control.enabled ? Lumo.Theme.textColor : Lumo.Theme.disabledTextColor
        selectionColor: Lumo.Theme.highlightColor
        selectedTextColor: Lumo.Theme.highlightedTextColor
        verticalAlignment: Text.AlignVCenter
    }

    background: Rectangle {
        implicitWidth: Lumo.Units.gridUnit * 8
        implicitHeight: Impl.Style.controlHeight
        radius: Impl.Style.controlRadius
        color: control.editable ? Lumo.Theme.backgroundColor
             : Impl.Style.stateBackground(Lumo.Theme, control.pressed, false, control.hovered)
        opacity: control.enabled ? 1 : 0.6
        border.width: control.visualFocus || (control.editable && control.activeFocus) ? 2 : 1
        border.color: control.visualFocus || control.activeFocus ? Lumo.Theme.focusColor : Impl.Style.strongBorderColor(Lumo.Theme)
    }

    popup: T.Popup {
        Lumo.Theme.colorSet: Lumo.Theme.View
        Lumo.Theme.inherit: false
        y: control.height
        width: control.width
        height: Math.min(contentItem.implicitHeight + topPadding + bottomPadding, control.Window.height - topMargin - bottomMargin)
        topMargin: Lumo.Units.smallSpacing
        bottomMargin: Lumo.Units.smallSpacing
        padding: 1

        contentItem: ListView {
            clip: true
            implicitHeight: contentHeight
            model: control.delegateModel
            currentIndex: control.highlightedIndex
            highlightMoveDuration: 0
            T.ScrollIndicator.vertical: ScrollIndicator {}
        }

        background: Impl.PopupBackground {}
    }
}

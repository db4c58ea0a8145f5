// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import org.zeq.lumorana 2.20 as Lumo
import "." as Private

// A row of the style's menu: check box when checkable, icon, text and an arrow towards its
// submenu; highlighted while hovered or chosen by keys.
T.MenuItem {
    id: control

    Lumo.Theme.colorSet: Lumo.Theme.View
    Lumo.Theme.inherit: false

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding,
                             (checkable ? implicitIndicatorHeight : 0) + topPadding + bottomPadding)
    padding: Lumo.Units.smallSpacing
    leftPadding: Lumo.Units.largeSpacing + (indicator && indicator.visible ? indicator.width + spacing : 0)
    rightPadding: Lumo.Units.largeSpacing + (arrow && arrow.visible ? arrow.width + spacing : 0)
    spacing: Lumo.Units.largeSpacing
    hoverEnabled: true
    // The theme's font rather than the platform's menu font, which Qt 6 picks and Qt 5 does not.
    font: Lumo.Theme.defaultFont
    icon.width: Lumo.Units.iconSizes.small
    icon.height: Lumo.Units.iconSizes.small

    Accessible.role: Accessible.MenuItem
    Accessible.name: text

    // Padding swaps sides when mirrored, so the indicator and the arrow sit at the leading and
    // the trailing edge in either direction.
    indicator: Private.CheckIndicator {
        visible: control.checkable
        x: control.mirrored ? control.width - width - Lumo.Units.largeSpacing : Lumo.Units.largeSpacing
        y: control.topPadding + (control.availableHeight - height) / 2
        checked: control.checked
        down: control.down
    }

    arrow: Private.Chevron {
        visible: control.subMenu !== null
        x: control.mirrored ? Lumo.Units.largeSpacing : control.width - width - Lumo.Units.largeSpacing
        y: control.topPadding + (control.availableHeight - height) / 2
        rotation: control.mirrored ? 90 : -90
        color: control.enabled ? Lumo.Theme.textColor : Lumo.Theme.disabledTextColor
    }

    // Placed by hand rather than by a Row, whose implicit size waits for the next polish.
    contentItem: Item {
        implicitWidth: (icon.visible ? icon.width + control.spacing : 0) + label.implicitWidth
        implicitHeight: Math.max(icon.visible ? icon.height : 0, label.implicitHeight)
        Lumo.Icon {
            id: icon
            x: control.mirrored && parent ? parent.width - width : 0
            y: parent ? (parent.height - height) / 2 : 0
            visible: source.toString().length > 0
            source: control.icon.name.length > 0 ? control.icon.name : control.icon.source
            width: control.icon.width
            height: control.icon.height
            isMask: true
            color: control.enabled ? Lumo.Theme.textColor : Lumo.Theme.disabledTextColor
        }
        Text {
            id: label
            readonly property real start: icon.visible ? icon.width + control.spacing : 0
            x: control.mirrored && parent ? parent.width - width - start : start
            y: parent ? (parent.height - height) / 2 : 0
            width: parent ? Math.min(implicitWidth, parent.width - start) : implicitWidth
            text: control.text
            textFormat: Text.PlainText
            font: control.font
            wrapMode: Text.NoWrap
            elide: Text.ElideRight
            color: control.enabled ? Lumo.Theme.textColor : Lumo.Theme.disabledTextColor
        }
    }

    background: Rectangle {
        implicitWidth: Lumo.Units.gridUnit * 8
        implicitHeight: Math.max(Lumo.Units.gridUnit * 1.5, Lumo.Settings.tabletMode ? Private.Style.controlHeight : 0)
        radius: Private.Style.controlRadius
        color: control.down || control.highlighted || control.hovered
               ? Private.Style.stateBackground(Lumo.Theme, control.down, control.highlighted, control.hovered)
               : "transparent"
        border.width: control.visualFocus ? 1 : 0
        border.color: Lumo.Theme.focusColor
    }
}

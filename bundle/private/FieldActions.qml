import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import org.zeq.lumorana 2.20 as Lumo
import "." as Private

// The icons of an action text field on one side; `room` is the width the text must leave free.
Row {
    id: root

    property Item field
    property list<T.Action> actions
    readonly property real room: width

    spacing: 0

    Repeater {
        model: root.actions
        delegate: Private.ToolButton {
            readonly property T.Action fieldAction: modelData
            action: fieldAction
            visible: fieldAction.visible !== false
            display: T.AbstractButton.IconOnly
            focusPolicy: Qt.TabFocus
            padding: Lumo.Units.smallSpacing
            icon.width: Lumo.Units.iconSizes.small
            icon.height: Lumo.Units.iconSizes.small
            icon.color: fieldAction.iconColor !== undefined && fieldAction.iconColor.a > 0 ? fieldAction.iconColor : Lumo.Theme.disabledTextColor
            implicitWidth: Math.min(root.field.height - Lumo.Units.smallSpacing * 2, Lumo.Units.iconSizes.small + Lumo.Units.smallSpacing * 2)
            implicitHeight: implicitWidth
            Accessible.name: fieldAction.text
            Accessible.description: fieldAction.tooltip !== undefined ? fieldAction.tooltip : ""
        }
    }
}

import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import org.zeq.lumorana 2.20 as Lumo
import "." as Private

// A row of the style's menu: icon and text, highlighted while hovered or chosen by keys.
T.MenuItem {
    id: control

    Lumo.Theme.colorSet: Lumo.Theme.View
    Lumo.Theme.inherit: false

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)
    padding: Lumo.Units.smallSpacing
    leftPadding: Lumo.Units.largeSpacing
    rightPadding: Lumo.Units.largeSpacing
    spacing: Lumo.Units.largeSpacing
    hoverEnabled: true
    icon.width: Lumo.Units.iconSizes.small
    icon.height: Lumo.Units.iconSizes.small

    Accessible.role: Accessible.MenuItem
    Accessible.name: text

    contentItem: Row {
        spacing: control.spacing
        LayoutMirroring.enabled: control.mirrored
        Lumo.Icon {
            anchors.verticalCenter: parent ? parent.verticalCenter : undefined
            visible: source.toString().length > 0
            source: control.icon.name.length > 0 ? control.icon.name : control.icon.source
            width: control.icon.width
            height: control.icon.height
            isMask: true
            color: Lumo.Theme.textColor
        }
        Lumo.Label {
            anchors.verticalCenter: parent ? parent.verticalCenter : undefined
            text: control.text
            wrapMode: Text.NoWrap
            color: control.enabled ? Lumo.Theme.textColor : Lumo.Theme.disabledTextColor
        }
    }

    background: Rectangle {
        implicitWidth: Lumo.Units.gridUnit * 8
        implicitHeight: Lumo.Units.gridUnit * 1.5
        radius: Lumo.Units.smallSpacing
        color: control.down || control.highlighted || control.hovered
               ? Private.Style.stateBackground(Lumo.Theme, control.down, control.highlighted, control.hovered)
               : "transparent"
    }
}

import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import org.zeq.lumorana 2.20 as Lumo
import "." as Private

// The style's push button for dialogs, messages and placeholders: a framed button in the
// Button colour set; `flat` drops the frame until hovered.
T.Button {
    id: control

    Lumo.Theme.colorSet: Lumo.Theme.Button
    Lumo.Theme.inherit: false

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)
    padding: Lumo.Units.smallSpacing
    leftPadding: Lumo.Units.largeSpacing
    rightPadding: Lumo.Units.largeSpacing
    spacing: Lumo.Units.smallSpacing
    hoverEnabled: true
    icon.width: Lumo.Units.iconSizes.small
    icon.height: Lumo.Units.iconSizes.small

    Accessible.name: text
    Accessible.role: Accessible.Button

    contentItem: Private.ButtonContent {
        control: control
    }

    background: Rectangle {
        implicitWidth: Lumo.Units.gridUnit * 4
        implicitHeight: Lumo.Units.gridUnit * 1.75
        radius: Lumo.Units.smallSpacing
        visible: !control.flat || control.down || control.checked || control.hovered
        color: Private.Style.stateBackground(Lumo.Theme, control.down, control.checked || control.highlighted, control.hovered)
        border.width: 1
        border.color: control.visualFocus || control.highlighted ? Lumo.Theme.focusColor : Private.Style.strongBorderColor(Lumo.Theme)
    }
}

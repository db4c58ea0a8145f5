import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import org.zeq.lumorana 2.20 as Lumo

// Icon and text of a list row, from its leading edge; the icon is made only when there is one.
Row {
    id: root

    property T.AbstractButton control

    spacing: control.spacing
    LayoutMirroring.enabled: control.mirrored
    LayoutMirroring.childrenInherit: true

    Loader {
        id: icon
        anchors.verticalCenter: parent.verticalCenter
        active: root.control.icon.name.length > 0 || root.control.icon.source.toString().length > 0
        visible: active
        sourceComponent: Lumo.Icon {
            source: root.control.icon.name.length > 0 ? root.control.icon.name : root.control.icon.source
            implicitWidth: root.control.icon.width
            implicitHeight: root.control.icon.height
            isMask: true
            color: root.control.icon.color.a > 0 ? root.control.icon.color
                 : root.control.enabled ? Lumo.Theme.textColor : Lumo.Theme.disabledTextColor
        }
    }
    Text {
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(implicitWidth, root.width - (icon.active ? icon.width + root.spacing : 0))
        text: root.control.text
        font: root.control.font
        elide: Text.ElideRight
        color: root.control.enabled ? Lumo.Theme.textColor : Lumo.Theme.disabledTextColor
    }
}

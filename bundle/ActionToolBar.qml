import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import org.zeq.lumorana 2.20 as Lumo

// A row of action buttons; what does not fit moves into the overflow menu at the end.
Lumo.ToolBarLayout {
    id: root

    // How the buttons show their action: QQC2.AbstractButton.TextBesideIcon, IconOnly, TextOnly.
    property int display: QQC2.AbstractButton.TextBesideIcon

    spacing: Lumo.Units.smallSpacing
    heightMode: Lumo.ToolBarLayout.ConstrainIfLarger

    fullDelegate: Component {
        QQC2.ToolButton {
            readonly property QtObject lumoAction: Lumo.ToolBarLayout.action
            action: lumoAction instanceof QQC2.Action ? lumoAction : null
            display: root.display
            icon.color: lumoAction && lumoAction.iconColor !== undefined ? lumoAction.iconColor : "transparent"
            QQC2.ToolTip.text: lumoAction && lumoAction.tooltip !== undefined ? lumoAction.tooltip : ""
            QQC2.ToolTip.visible: hovered && QQC2.ToolTip.text.length > 0 && display === QQC2.AbstractButton.IconOnly
            QQC2.ToolTip.delay: Lumo.Units.toolTipDelay
        }
    }

    iconDelegate: Component {
        QQC2.ToolButton {
            readonly property QtObject lumoAction: Lumo.ToolBarLayout.action
            action: lumoAction instanceof QQC2.Action ? lumoAction : null
            display: QQC2.AbstractButton.IconOnly
            QQC2.ToolTip.text: lumoAction ? (lumoAction.tooltip !== undefined ? lumoAction.tooltip : lumoAction.text) : ""
            QQC2.ToolTip.visible: hovered && QQC2.ToolTip.text.length > 0
            QQC2.ToolTip.delay: Lumo.Units.toolTipDelay
        }
    }

    moreButton: Component {
        QQC2.ToolButton {
            id: more
            icon.name: "overflow-menu"
            display: QQC2.AbstractButton.IconOnly
            text: qsTr("More Actions")
            checkable: true
            checked: menu.visible
            onClicked: menu.open()
            QQC2.ToolTip.text: text
            QQC2.ToolTip.visible: hovered
            QQC2.ToolTip.delay: Lumo.Units.toolTipDelay

            QQC2.Menu {
                id: menu
                y: more.height
                x: more.width - width

                Instantiator {
                    model: root.hiddenActions
                    delegate: QQC2.MenuItem {
                        action: modelData instanceof QQC2.Action ? modelData : null
                        visible: modelData && modelData.visible !== false
                        height: visible ? implicitHeight : 0
                    }
                    onObjectAdded: menu.insertItem(index, object)
                    onObjectRemoved: menu.removeItem(object)
                }
            }
        }
    }
}

import QtQuick 2.15
import QtQuick.Layouts 1.15
import QtQuick.Controls 2.15 as QQC2
import org.zeq.lumorana 2.20 as Lumo

// One column of a page row: a title bar with the page's actions over the content.
QQC2.Page {
    id: root

    // Lumo.Action objects shown in the title bar; those that do not fit go to its overflow menu.
    property list<QtObject> actions
    readonly property bool isCurrentPage: Lumo.ColumnView.view ? Lumo.ColumnView.view.currentItem === root : true
    property bool showTitleBar: true

    Lumo.Theme.colorSet: Lumo.Theme.View
    padding: Lumo.Units.largeSpacing
    implicitWidth: Lumo.Units.gridUnit * 20
    implicitHeight: Lumo.Units.gridUnit * 20

    palette.window: Lumo.Theme.backgroundColor
    palette.windowText: Lumo.Theme.textColor
    palette.text: Lumo.Theme.textColor
    palette.base: Lumo.Theme.backgroundColor
    palette.button: Lumo.Theme.alternateBackgroundColor
    palette.buttonText: Lumo.Theme.textColor
    palette.highlight: Lumo.Theme.highlightColor
    palette.highlightedText: Lumo.Theme.highlightedTextColor
    palette.link: Lumo.Theme.linkColor

    background: Rectangle {
        color: Lumo.Theme.backgroundColor
    }

    header: QQC2.ToolBar {
        visible: root.showTitleBar
        Lumo.Theme.colorSet: Lumo.Theme.Header
        Lumo.Theme.inherit: false
        leftPadding: Lumo.Units.largeSpacing
        rightPadding: Lumo.Units.smallSpacing
        implicitHeight: Math.max(Lumo.Units.gridUnit * 2.5, contentItem.implicitHeight + topPadding + bottomPadding)
        background: Rectangle {
            color: Lumo.Theme.backgroundColor
            Lumo.Separator {
                anchors {
                    left: parent.left
                    right: parent.right
                    bottom: parent.bottom
                }
            }
        }
        contentItem: RowLayout {
            spacing: Lumo.Units.smallSpacing
            // The title keeps its width; the actions take the rest and fold what does not fit.
            Lumo.Heading {
                Layout.fillWidth: true
                Layout.preferredWidth: implicitWidth
                Layout.minimumWidth: Math.min(implicitWidth, Lumo.Units.gridUnit * 5)
                level: 2
                text: root.title
                wrapMode: Text.NoWrap
                elide: Text.ElideRight
            }
            Lumo.ActionToolBar {
                id: actionBar
                Layout.fillWidth: true
                Layout.preferredWidth: implicitWidth
                alignment: Qt.AlignRight
                actions: root.actions
            }
        }
    }
}

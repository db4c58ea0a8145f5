// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Layouts 1.15
import QtQuick.Templates 2.15 as T
import org.zeq.lumorana 2.20 as Lumo
import "private" as Private

/*!
    \qmltype MenuDialog
    \ingroup lumorana-popups
    \inqmlmodule org.zeq.lumorana
    \inherits Dialog
    \since 2.19
    \brief A dialog that offers a list of actions as rows; choosing one triggers it and closes.

    Each visible action of \l actions becomes a row with its icon and text (and its tooltip
    as a second line when it differs from the text). A click, a tap, Space or Enter on a row
    triggers that action once and closes the dialog. The list scrolls when it is taller than
    the window.

    \snippet MenuDialog.qml 0

    \shots MenuDialog

    \sa Dialog, PromptDialog, OverlaySheet, {Dialogs and sheets}
*/
Lumo.Dialog {
    id: root

    /*! The actions offered, usually Lumo.Action objects. */
    property list<T.Action> actions

    leftPadding: 0
    rightPadding: 0
    topPadding: Lumo.Units.smallSpacing
    bottomPadding: Lumo.Units.smallSpacing
    maximumWidth: Lumo.Units.gridUnit * 20

    onAboutToShow: rows.take()

    /*! \internal */
    readonly property Private.ActionSnapshot __rows: Private.ActionSnapshot {
        id: rows
        source: root.actions
    }
    /*! \internal The rows: the shown actions, so that every row has a height to fill the view with. */
    readonly property var __shown: Private.Style.shownActions(rows.values)

    ListView {
        id: list
        objectName: "menuDialogList"
        implicitWidth: Lumo.Units.gridUnit * 16
        model: root.__shown
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        keyNavigationEnabled: true
        // The list takes the keys when the dialog opens, starting on the first row.
        focus: true
        currentIndex: count > 0 ? 0 : -1

        delegate: T.ItemDelegate {
            id: row
            objectName: "menuDialogRow"

            readonly property T.Action rowAction: modelData
            readonly property string detail: rowAction.tooltip !== undefined && rowAction.tooltip !== rowAction.text
                                             ? rowAction.tooltip : ""

            width: ListView.view.width
            implicitHeight: Math.max(Lumo.Units.gridUnit * 2, implicitContentHeight + topPadding + bottomPadding)
            padding: Lumo.Units.largeSpacing
            leftPadding: Lumo.Units.largeSpacing * 2
            rightPadding: Lumo.Units.largeSpacing * 2
            hoverEnabled: true
            enabled: rowAction.enabled
            text: rowAction.text
            focus: index === 0

            Accessible.role: Accessible.MenuItem
            Accessible.name: text
            Accessible.description: detail
            Accessible.onPressAction: clicked()

            // The row triggers its action itself, so each choice triggers it exactly once.
            onClicked: {
                rowAction.trigger(row)
                root.close()
            }
            Keys.onReturnPressed: clicked()
            Keys.onEnterPressed: clicked()

            contentItem: RowLayout {
                spacing: Lumo.Units.largeSpacing
                LayoutMirroring.enabled: row.mirrored
                Lumo.Icon {
                    Layout.alignment: Qt.AlignVCenter
                    visible: row.rowAction.icon.name.length > 0 || row.rowAction.icon.source.toString().length > 0
                    source: row.rowAction.icon.name.length > 0 ? row.rowAction.icon.name : row.rowAction.icon.source
                    implicitWidth: Lumo.Units.iconSizes.smallMedium
                    implicitHeight: implicitWidth
                    isMask: true
                    color: Lumo.Theme.textColor
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 0
                    Lumo.Label {
                        Layout.fillWidth: true
                        text: row.text
                        textFormat: Text.PlainText
                        wrapMode: Text.NoWrap
                        color: row.enabled ? Lumo.Theme.textColor : Lumo.Theme.disabledTextColor
                    }
                    Lumo.Label {
                        Layout.fillWidth: true
                        visible: row.detail.length > 0
                        text: row.detail
                        textFormat: Text.PlainText
                        wrapMode: Text.NoWrap
                        color: Private.Style.secondaryTextColor(Lumo.Theme)
                        font: Lumo.Theme.smallFont
                    }
                }
            }

            background: Rectangle {
                color: row.down || row.hovered || row.visualFocus
                       ? Private.Style.stateBackground(Lumo.Theme, row.down, false, true)
                       : "transparent"
            }
        }
    }
}

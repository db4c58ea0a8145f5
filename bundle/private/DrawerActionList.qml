// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Layouts 1.15
import QtQuick.Controls 2.15 as QQC2
import QtQuick.Templates 2.15 as T
import org.zeq.lumorana 2.20 as Lumo
import "." as Private

// The actions of a drawer as rows: an action with children opens them as a sub-level with a
// back row on top; a leaf is triggered and reported through leafTriggered().
ColumnLayout {
    id: root

    property var actions: []
    // Icons only, with the text as a tool tip (a collapsed drawer's rail).
    property bool iconsOnly: false
    // The chain of actions whose children are shown, outermost first.
    property var levels: []
    readonly property var currentActions: levels.length > 0 ? __children(levels[levels.length - 1]) : __list(topLevel.values)
    readonly property alias listView: list

    signal leafTriggered(QtObject action)

    // Brings the rows up to date with actions changed by the script still running, for a
    // drawer about to show.
    function take() {
        topLevel.take()
    }

    Private.ActionSnapshot {
        id: topLevel
        source: root.actions
    }

    // Where the pointer pressed the row that changed the level, in the scene, and whether it
    // has moved since: a row made under a still pointer would draw as hovered, as the row
    // that was pressed, though the pointer did not come to it.
    property var __pressedAt: null
    property var __pointerAtChange: null
    property bool __hoverShown: true
    function __pressed(row) {
        __pressedAt = row.mapToItem(null, row.pressX, row.pressY)
    }
    function __pointerAt(position) {
        if (!__hoverShown && (Math.abs(position.x - __pointerAtChange.x) > 0.5 || Math.abs(position.y - __pointerAtChange.y) > 0.5)) {
            __hoverShown = true
        }
    }

    function __list(value) {
        return Private.Style.shownActions(value)
    }
    function __children(action) {
        return action && action.children !== undefined ? __list(action.children) : []
    }
    // Whether a list has an action shown, at once and whatever its length: it stops at the
    // first one.
    function hasShown(list) {
        for (let i = 0; list && i < list.length; ++i) {
            if (Private.Style.isShown(list[i])) {
                return true
            }
        }
        return false
    }
    function hasChildren(action) {
        return hasShown(action && action.children !== undefined ? action.children : null)
    }
    // Whether an action is a section heading: a row that only names the rows after it.
    function isHeading(action) {
        return action !== null && action !== undefined && action.sectionHeading === true
    }
    // The first row from index on in direction that can be chosen, or -1.
    function __choosable(index, direction) {
        for (let i = index; i >= 0 && i < currentActions.length; i += direction) {
            if (!isHeading(currentActions[i])) {
                return i
            }
        }
        return -1
    }
    // A new level: the keys start on its first row, or on the row of the action it came back
    // to; the pointer shows no row under it until it moves, as the row it pressed is gone.
    function __showLevels(chain, current) {
        levels = chain
        __pointerAtChange = __pressedAt
        __hoverShown = __pressedAt === null
        __pressedAt = null
        const index = current ? currentActions.indexOf(current) : -1
        list.currentIndex = list.activeFocus ? (index >= 0 ? index : __choosable(0, 1)) : -1
    }
    function enter(action) {
        __showLevels(levels.concat([action]), null)
    }
    function back() {
        if (levels.length > 0) {
            __showLevels(levels.slice(0, levels.length - 1), levels[levels.length - 1])
        }
    }
    function reset() {
        __showLevels([], null)
    }
    // Shows the children of action, with the levels that lead to it from the top when it is
    // found there (so that back walks up through them), else right below the top.
    function openLevel(action) {
        const path = []
        const find = function(list) {
            for (let i = 0; list && i < list.length; ++i) {
                const candidate = list[i]
                if (!candidate || path.indexOf(candidate) >= 0) {
                    continue
                }
                path.push(candidate)
                if (candidate === action || (candidate.children !== undefined && find(candidate.children))) {
                    return true
                }
                path.pop()
            }
            return false
        }
        topLevel.take()
        __showLevels(find(topLevel.values) ? path : [action], null)
    }
    function activate(action) {
        if (!action || action.enabled === false || isHeading(action)) {
            return
        }
        if (hasChildren(action)) {
            // The parent's own handler may still want to know.
            if (action.trigger) {
                action.trigger()
            }
            // Once the click that got here is over: its row goes with the level.
            Qt.callLater(enter, action)
        } else {
            if (action.trigger) {
                action.trigger()
            }
            leafTriggered(action)
        }
    }

    spacing: 0

    ActionRow {
        id: backRow
        objectName: "drawerBackRow"
        Layout.fillWidth: true
        visible: root.levels.length > 0
        text: root.levels.length > 0 ? root.levels[root.levels.length - 1].text : ""
        icon.name: mirrored ? "go-next" : "go-previous"
        Accessible.name: qsTr("Back to %1").arg(root.levels.length > 1 ? root.levels[root.levels.length - 2].text : qsTr("the main menu"))
        onClicked: {
            root.__pressed(backRow)
            Qt.callLater(root.back)
        }
    }
    Lumo.Separator {
        Layout.fillWidth: true
        visible: backRow.visible
    }

    ListView {
        id: list
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.preferredHeight: contentHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        currentIndex: -1
        keyNavigationEnabled: true
        model: root.currentActions
        activeFocusOnTab: true
        delegate: ActionRow {
            width: ListView.view.width
            action: null
            readonly property QtObject rowAction: modelData
            // Null for a moment while the list is given new actions.
            heading: !!rowAction && root.isHeading(rowAction)
            text: rowAction && rowAction.text !== undefined ? rowAction.text : ""
            icon.name: rowAction && rowAction.icon ? rowAction.icon.name : ""
            icon.source: rowAction && rowAction.icon ? rowAction.icon.source : ""
            enabled: !!rowAction && rowAction.enabled !== false
            checkable: false
            checked: !!rowAction && rowAction.checked === true
            highlighted: ListView.isCurrentItem && ListView.view.activeFocus
            branch: !heading && !!rowAction && root.hasChildren(rowAction)
            onClicked: {
                root.__pressed(this)
                root.activate(rowAction)
            }
        }
        Keys.onReturnPressed: if (currentItem) root.activate(currentItem.rowAction)
        Keys.onEnterPressed: if (currentItem) root.activate(currentItem.rowAction)
        Keys.onSpacePressed: if (currentItem) root.activate(currentItem.rowAction)
        // Back is the way the back row's arrow points.
        Keys.onLeftPressed: event => { if (backRow.mirrored) event.accepted = false; else root.back() }
        Keys.onRightPressed: event => { if (backRow.mirrored) root.back(); else event.accepted = false }
        // Up and Down pass over headings, which cannot be chosen.
        Keys.onUpPressed: { const i = root.__choosable(currentIndex - 1, -1); if (i >= 0) currentIndex = i }
        Keys.onDownPressed: { const i = root.__choosable(currentIndex + 1, 1); if (i >= 0) currentIndex = i }
        onActiveFocusChanged: {
            if (activeFocus && (currentIndex < 0 || root.isHeading(root.currentActions[currentIndex]))) {
                currentIndex = root.__choosable(Math.max(0, currentIndex), 1)
            }
        }
        QQC2.ScrollBar.vertical: QQC2.ScrollBar {}
    }

    component ActionRow: T.ItemDelegate {
        id: row
        property bool branch: false
        // A section heading: a row that names the rows below it and does nothing itself; in
        // the rail of icons it is a line between them.
        property bool heading: false
        implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                                implicitContentWidth + leftPadding + rightPadding)
        implicitHeight: heading && root.iconsOnly ? Lumo.Units.smallSpacing * 2 + 1
                        : Math.max(heading ? Lumo.Units.gridUnit * 1.5 : Private.Style.touchSize(Lumo.Units.gridUnit * 2),
                                   implicitContentHeight + topPadding + bottomPadding)
        padding: Lumo.Units.smallSpacing
        leftPadding: Lumo.Units.largeSpacing
        rightPadding: Lumo.Units.largeSpacing
        spacing: Lumo.Units.largeSpacing
        hoverEnabled: !heading
        focusPolicy: Qt.NoFocus
        icon.width: Lumo.Units.iconSizes.smallMedium
        icon.height: Lumo.Units.iconSizes.smallMedium
        Accessible.role: heading ? Accessible.Heading : branch ? Accessible.ButtonMenu : Accessible.MenuItem
        Accessible.name: text
        // What a screen reader's activate command runs: the row's own click.
        Accessible.onPressAction: clicked()
        QQC2.ToolTip.text: text
        QQC2.ToolTip.visible: root.iconsOnly && hovered && text.length > 0
        QQC2.ToolTip.delay: Lumo.Units.toolTipDelay

        HoverHandler {
            onPointChanged: root.__pointerAt(point.scenePosition)
        }

        contentItem: RowLayout {
            spacing: row.spacing
            LayoutMirroring.enabled: row.mirrored
            Lumo.Icon {
                readonly property var iconSource: row.icon.name.length > 0 ? row.icon.name : row.icon.source
                visible: iconSource.toString().length > 0
                source: iconSource
                Layout.preferredWidth: row.icon.width
                Layout.preferredHeight: row.icon.height
                color: Lumo.Theme.textColor
                isMask: true
            }
            Lumo.Label {
                Layout.fillWidth: true
                visible: !root.iconsOnly
                text: row.text
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.weight: row.checked || row.heading ? Font.DemiBold : Font.Normal
                // A heading is quieter than the rows it names, without being a disabled row.
                color: row.heading ? Lumo.Theme.disabledTextColor : row.enabled ? Lumo.Theme.textColor : Lumo.Theme.disabledTextColor
            }
            Lumo.Separator {
                Layout.fillWidth: true
                visible: row.heading && root.iconsOnly
            }
            Lumo.Icon {
                visible: row.branch && !root.iconsOnly
                source: row.mirrored ? "go-previous" : "go-next"
                Layout.preferredWidth: Lumo.Units.iconSizes.small
                Layout.preferredHeight: Lumo.Units.iconSizes.small
                color: Lumo.Theme.textColor
                isMask: true
            }
        }
        background: Rectangle {
            readonly property bool hoverShown: row.hovered && root.__hoverShown
            color: !row.heading && (row.down || row.checked || hoverShown || row.highlighted)
                   ? Private.Style.stateBackground(Lumo.Theme, row.down, row.checked || row.highlighted, hoverShown)
                   : "transparent"
        }
    }
}

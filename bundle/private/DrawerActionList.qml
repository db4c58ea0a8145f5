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
    readonly property var currentActions: levels.length > 0 ? __children(levels[levels.length - 1]) : __list(actions)
    readonly property alias listView: list

    signal leafTriggered(QtObject action)

    function __list(value) {
        return Private.Style.shownActions(value)
    }
    function __children(action) {
        return action && action.children !== undefined ? __list(action.children) : []
    }
    function hasChildren(action) {
        return __children(action).length > 0
    }
    function enter(action) {
        levels = levels.concat([action])
        list.currentIndex = -1
    }
    function back() {
        if (levels.length > 0) {
            levels = levels.slice(0, levels.length - 1)
        }
    }
    function reset() {
        levels = []
    }
    function activate(action) {
        if (!action || action.enabled === false) {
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
        onClicked: Qt.callLater(root.back)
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
            text: rowAction.text !== undefined ? rowAction.text : ""
            icon.name: rowAction.icon !== undefined ? rowAction.icon.name : ""
            icon.source: rowAction.icon !== undefined ? rowAction.icon.source : ""
            enabled: rowAction.enabled !== false
            checkable: false
            checked: rowAction.checked === true
            highlighted: ListView.isCurrentItem && ListView.view.activeFocus
            branch: root.hasChildren(rowAction)
            onClicked: root.activate(rowAction)
        }
        Keys.onReturnPressed: if (currentItem) root.activate(currentItem.rowAction)
        Keys.onEnterPressed: if (currentItem) root.activate(currentItem.rowAction)
        Keys.onSpacePressed: if (currentItem) root.activate(currentItem.rowAction)
        // Back is the way the back row's arrow points.
        Keys.onLeftPressed: event => { if (backRow.mirrored) event.accepted = false; else root.back() }
        Keys.onRightPressed: event => { if (backRow.mirrored) root.back(); else event.accepted = false }
        onActiveFocusChanged: if (activeFocus && currentIndex < 0 && count > 0) currentIndex = 0
        QQC2.ScrollBar.vertical: QQC2.ScrollBar {}
    }

    component ActionRow: T.ItemDelegate {
        id: row
        property bool branch: false
        implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                                implicitContentWidth + leftPadding + rightPadding)
        implicitHeight: Math.max(Private.Style.touchSize(Lumo.Units.gridUnit * 2), implicitContentHeight + topPadding + bottomPadding)
        padding: Lumo.Units.smallSpacing
        leftPadding: Lumo.Units.largeSpacing
        rightPadding: Lumo.Units.largeSpacing
        spacing: Lumo.Units.largeSpacing
        hoverEnabled: true
        focusPolicy: Qt.NoFocus
        icon.width: Lumo.Units.iconSizes.smallMedium
        icon.height: Lumo.Units.iconSizes.smallMedium
        Accessible.role: branch ? Accessible.ButtonMenu : Accessible.MenuItem
        Accessible.name: text
        QQC2.ToolTip.text: text
        QQC2.ToolTip.visible: root.iconsOnly && hovered && text.length > 0
        QQC2.ToolTip.delay: Lumo.Units.toolTipDelay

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
                elide: Text.ElideRight
                font.weight: row.checked ? Font.DemiBold : Font.Normal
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
            color: row.down || row.checked || row.hovered || row.highlighted
                   ? Private.Style.stateBackground(Lumo.Theme, row.down, row.checked || row.highlighted, row.hovered)
                   : "transparent"
        }
    }
}

// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import org.zeq.lumorana 2.20 as Lumo
import "." as Private

// The row behind SwipeListItem and SwipeListItem2: a swipe delegate whose actions sit at its end.
// On a desktop they show as icon buttons while the row is hovered or focused; on a touch screen a
// handle or a horizontal swipe reveals them behind the content.
T.SwipeDelegate {
    id: root

    property list<QtObject> actions
    property bool alwaysVisibleActions: false
    property bool separatorVisible: true
    property bool alternatingBackground: false
    property color activeTextColor: Lumo.Theme.highlightedTextColor
    property color activeBackgroundColor: Lumo.Theme.highlightColor
    readonly property color textColor: __active ? activeTextColor : Lumo.Theme.textColor
    readonly property bool actionsVisible: __visibleActions.length > 0
        && ((swipe.position !== 0 && !__ownSides) || inlineActions.opacity > 0)

    // 0: flat rows with separators; 1: inset rounded rows, actions revealed with their names.
    property int __look: 0
    readonly property bool __active: highlighted || down
    // Touch screens get the handle and the swipe; pointers get buttons on hover.
    property bool __touch: Lumo.Settings.tabletMode || Lumo.Settings.hasTransientTouchInput
    readonly property int __rowIndex: typeof index === "number" ? index : -1
    readonly property var __visibleActions: Private.Style.shownActions(actions)
    readonly property bool __inline: __visibleActions.length > 0 && (alwaysVisibleActions || !__touch || __ownSides)
    // Hidden inline buttons take no room: the text has the whole row until they show.
    readonly property bool __inlineShown: __inline && (alwaysVisibleActions || hovered || activeFocus || __inlineFocus)
    readonly property bool __showHandle: __visibleActions.length > 0 && !__inline
    property bool __inlineFocus: false

    // The swipe reveals its actions at the row's end. The swipe refuses new sides while it is
    // open, so when the actions go or move to the other end it closes first and takes its new
    // sides once closed; otherwise the content would stay slid aside over nothing.
    readonly property bool __mayReveal: __visibleActions.length > 0 && !__ownSides
    // Sides the application gives (at creation or later) are its own, as on any SwipeDelegate:
    // the row then leaves the swipe alone and shows its actions as buttons instead.
    readonly property bool __ownSides: swipe.behind !== null
        || (swipe.left !== null && swipe.left !== revealed)
        || (swipe.right !== null && swipe.right !== revealed)
    // Later, not from inside the change that the placing itself would change again.
    on__OwnSidesChanged: Qt.callLater(__placeSwipe)
    function __placeSwipe() {
        if (__ownSides) {
            // The application's sides replace the backdrop; the swipe warns on a mix.
            if (swipe.position === 0) {
                if (swipe.left === revealed) {
                    swipe.left = null
                }
                if (swipe.right === revealed) {
                    swipe.right = null
                }
            }
            return
        }
        const right = !mirrored && __mayReveal ? revealed : null
        const left = mirrored && __mayReveal ? revealed : null
        if (swipe.right === right && swipe.left === left) {
            return
        }
        if (swipe.position !== 0) {
            swipe.close()
            return
        }
        swipe.right = right
        swipe.left = left
    }
    on__MayRevealChanged: __placeSwipe()
    onMirroredChanged: __placeSwipe()
    swipe.onClosed: __placeSwipe()
    Component.onCompleted: __placeSwipe()

    // A row's buttons repeat on every row: their names say which row they act on.
    function __inContext(name) {
        return root.text.length > 0 && name.length > 0 ? qsTr("%1 %2").arg(name).arg(root.text) : name
    }

    function __trigger(action) {
        swipe.close()
        action.trigger(root)
    }

    Lumo.Theme.colorSet: Lumo.Theme.View

    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    // What the swipe moves stays inside the row, not over the list's margins.
    clip: swipe.position !== 0
    Keys.onEscapePressed: function(event) {
        event.accepted = swipe.position !== 0
        if (event.accepted) {
            swipe.close()
        }
    }
    padding: Lumo.Units.smallSpacing * 2
    // The room the buttons or the handle take at the row's end.
    readonly property real __endRoom: (__inlineShown ? inlineActions.width + spacing : 0) + (__showHandle ? handle.width + spacing : 0)
    leftPadding: Lumo.Units.largeSpacing + (mirrored ? __endRoom : 0)
    rightPadding: Lumo.Units.largeSpacing + (mirrored ? 0 : __endRoom)
    spacing: Lumo.Units.smallSpacing
    leftInset: __look === 1 ? Lumo.Units.smallSpacing : 0
    rightInset: leftInset
    topInset: __look === 1 ? Lumo.Units.smallSpacing / 2 : 0
    bottomInset: topInset
    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(Private.Style.rowHeight,
                             implicitContentHeight + topPadding + bottomPadding,
                             // The inline buttons are as tall as the handle; the layout holding them
                             // would size itself from this row and loop.
                             (__inline ? handle.implicitHeight : 0) + topPadding + bottomPadding,
                             // Room for the revealed buttons, taller where they are named.
                             revealedRow.implicitHeight + topInset + bottomInset)

    Accessible.role: Accessible.ListItem
    Accessible.name: text
    Accessible.onPressAction: clicked()

    swipe.transition: Transition {
        SmoothedAnimation { velocity: 3; easing.type: Easing.InOutCubic; duration: Lumo.Units.longDuration }
    }

    contentItem: Lumo.Label {
        text: root.text
        color: root.textColor
        elide: Text.ElideRight
        wrapMode: Text.NoWrap
        verticalAlignment: Text.AlignVCenter
    }

    background: Rectangle {
        radius: root.__look === 1 ? Lumo.Units.smallSpacing : 0
        color: root.__active ? root.activeBackgroundColor
             : root.checked ? Private.Style.checkedBackground(Lumo.Theme)
             : root.hovered ? Private.Style.hoverBackground(Lumo.Theme)
             : root.alternatingBackground && root.__rowIndex % 2 === 1 ? Lumo.Theme.alternateBackgroundColor
             : Lumo.Theme.backgroundColor
        border.width: root.visualFocus || (root.activeFocus && root.focusReason !== Qt.MouseFocusReason) ? 1 : 0
        border.color: Lumo.Theme.focusColor
        Lumo.Separator {
            visible: root.__look === 0 && root.separatorVisible && !root.__active
            anchors {
                left: parent ? parent.left : undefined
                right: parent ? parent.right : undefined
                bottom: parent ? parent.bottom : undefined
                leftMargin: Lumo.Units.largeSpacing
                rightMargin: Lumo.Units.largeSpacing
            }
        }
    }

    // The buttons and the handle are the row's own children, not the background's or the swipe
    // item's: Qt 6's swipe delegate keeps presses on those for itself. They follow the
    // background, which moves with the content while the row is swiped.
    readonly property real __shift: background ? background.x - leftInset : 0
    // Both button rows are positioners, not layouts: Qt 6.4's layouts keep a destroyed button
    // until their next polish and crash when the row moves them before it.
    Row {
        id: inlineActions
        visible: root.__inline
        opacity: root.__inlineShown ? 1 : 0
        spacing: 0
        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
        x: root.mirrored ? root.__shift + Lumo.Units.largeSpacing : root.__shift + root.width - Lumo.Units.largeSpacing - width
        LayoutMirroring.enabled: root.mirrored
        Behavior on opacity {
            NumberAnimation { duration: Lumo.Units.shortDuration }
        }
        Repeater {
            model: root.__inline ? root.__visibleActions : []
            delegate: Private.ToolButton {
                icon.name: modelData.icon.name
                icon.source: modelData.icon.source
                icon.color: modelData.icon.color
                enabled: modelData.enabled
                display: T.AbstractButton.IconOnly
                text: modelData.text
                Accessible.name: root.__inContext(text)
                onActiveFocusChanged: root.__inlineFocus = activeFocus
                onClicked: root.__trigger(modelData)
            }
        }
    }

    // On touch screens: opens and closes the swipe for those who do not know the gesture. Made
    // only where it shows, as the revealed buttons below are only once a swipe first needs them.
    Loader {
        id: handle
        active: root.__showHandle
        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
        x: root.mirrored ? root.__shift + Lumo.Units.largeSpacing : root.__shift + root.width - Lumo.Units.largeSpacing - width
        sourceComponent: Private.ToolButton {
            icon.name: "overflow-menu"
            display: T.AbstractButton.IconOnly
            text: qsTr("Actions")
            Accessible.name: root.text.length > 0 ? qsTr("Actions for %1").arg(root.text) : text
            onClicked: {
                if (root.swipe.position !== 0) {
                    root.swipe.close()
                } else {
                    root.swipe.open(root.mirrored ? T.SwipeDelegate.Left : T.SwipeDelegate.Right)
                }
            }
        }
    }

    // The revealed buttons, centred on the swipe item that draws their backdrop. Clipped to the
    // part the content has uncovered, so the content still seems to slide over them.
    readonly property Item __revealedItem: __ownSides ? null : mirrored ? swipe.leftItem : swipe.rightItem
    // Set when the swipe first makes its backdrop, and kept. The named buttons of the rounded
    // look are made at once: the row's height leaves room for them before any swipe.
    property bool __revealMade: false
    Item {
        id: uncovered
        visible: root.__revealedItem !== null && root.swipe.position !== 0
        clip: true
        x: root.mirrored || !root.background ? 0 : root.background.x + root.background.width
        width: root.mirrored && root.background ? root.background.x : root.width - x
        height: root.height
        Loader {
            id: revealedRow
            active: root.__revealMade || root.__look === 1
            x: root.__revealedItem ? root.__revealedItem.x - uncovered.x + (root.__revealedItem.width - width) / 2 : 0
            anchors.verticalCenter: parent ? parent.verticalCenter : undefined
            sourceComponent: Row {
                objectName: "swipeActions"
                spacing: Lumo.Units.smallSpacing
                LayoutMirroring.enabled: root.mirrored
                Repeater {
                    model: root.__visibleActions
                    delegate: Private.ToolButton {
                        icon.name: modelData.icon.name
                        icon.source: modelData.icon.source
                        icon.color: modelData.icon.color
                        enabled: modelData.enabled
                        text: modelData.text
                        Accessible.name: root.__inContext(text)
                        display: root.__look === 1 ? T.AbstractButton.TextUnderIcon : T.AbstractButton.IconOnly
                        onClicked: root.__trigger(modelData)
                    }
                }
            }
        }
    }

    Component {
        id: revealed
        Rectangle {
            // The swipe's item may outlive the row's names while both go.
            readonly property bool __pills: root !== null && root.__look === 1
            readonly property bool __mirrored: root !== null && root.mirrored
            anchors.right: __mirrored || !parent ? undefined : parent.right
            anchors.left: __mirrored && parent ? parent.left : undefined
            width: (revealedRow ? revealedRow.implicitWidth : 0) + Lumo.Units.largeSpacing * 2
            height: parent ? parent.height : 0
            color: Lumo.Theme.alternateBackgroundColor
            radius: __pills ? Lumo.Units.smallSpacing : 0
            Component.onCompleted: {
                if (root) {
                    root.__revealMade = true
                }
            }
        }
    }
}

// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Layouts 1.15
import QtQuick.Templates 2.15 as T
import org.zeq.lumorana 2.20 as Lumo
import "." as Private

// The passive notifications of an application window or item: a queue shown one at a time at
// the bottom of the content. Each times out, goes on a tap or a sideways swipe, and may offer
// one action button.
Item {
    id: root

    // Waiting notifications after the one shown: { message, timeout, actionText, callback },
    // from queue[queueHead] on. Changed in place and read from the head, never copied, so that
    // adding or taking one costs the same however many wait; the taken front is dropped once it
    // is half of the array.
    property var queue: []
    property int queueHead: 0
    readonly property int waiting: __waiting
    property int __waiting: 0
    readonly property var current: __current
    readonly property alias notification: toast
    property var __current: null

    // Milliseconds for a timeout given as "short", "long", a number or nothing.
    function __duration(timeout) {
        if (typeof timeout === "number" && timeout > 0) {
            return timeout
        }
        return timeout === "long" ? 10000 : 4000
    }

    function show(message, timeout, actionText, callback) {
        const entry = {
            message: message === undefined || message === null ? "" : String(message),
            timeout: __duration(timeout),
            actionText: actionText ? String(actionText) : "",
            callback: typeof callback === "function" ? callback : null
        }
        if (__current === null) {
            __present(entry)
        } else {
            queue.push(entry)
            __waiting = queue.length - queueHead
        }
    }

    // Dismisses the notification shown and every waiting one.
    function hideAll() {
        queue = []
        queueHead = 0
        __waiting = 0
        dismiss()
    }

    // Dismisses the notification shown; the next waiting one follows.
    function dismiss() {
        timer.stop()
        __current = null
        toast.x = Qt.binding(function() { return (root.width - toast.width) / 2 })
        if (queueHead < queue.length) {
            const next = queue[queueHead]
            queue[queueHead] = undefined
            ++queueHead
            if (queueHead === queue.length) {
                queue = []
                queueHead = 0
            } else if (queueHead > 1024 && queueHead * 2 > queue.length) {
                queue = queue.slice(queueHead)
                queueHead = 0
            }
            __waiting = queue.length - queueHead
            __present(next)
        }
    }

    function __present(entry) {
        __current = entry
        timer.interval = entry.timeout
        timer.restart()
    }

    Timer {
        id: timer
        onTriggered: root.dismiss()
    }

    Rectangle {
        id: toast
        objectName: "passiveNotification"
        Lumo.Theme.colorSet: Lumo.Theme.Complementary
        Lumo.Theme.inherit: false
        visible: root.__current !== null
        // From the text's own width, not the wrapping label's, which follows this width.
        width: Math.min(root.width - Lumo.Units.largeSpacing * 2, Lumo.Units.gridUnit * 30,
                        Math.max(Lumo.Units.gridUnit * 10,
                                 metrics.advanceWidth + (actionButton.visible ? actionButton.implicitWidth + row.spacing : 0)
                                 + Lumo.Units.largeSpacing + Lumo.Units.smallSpacing + 2))
        height: row.implicitHeight + Lumo.Units.smallSpacing * 2
        x: (root.width - width) / 2
        y: root.height - height - Lumo.Units.gridUnit
        radius: Lumo.Units.smallSpacing
        color: Lumo.Theme.backgroundColor
        opacity: 1 - Math.min(1, Math.abs(x - (root.width - width) / 2) / Math.max(1, width))
        Accessible.role: Accessible.AlertMessage
        Accessible.name: label.text

        TextMetrics {
            id: metrics
            font: label.font
            text: label.text
        }
        TapHandler {
            onTapped: root.dismiss()
        }
        DragHandler {
            id: swipe
            yAxis.enabled: false
            onActiveChanged: {
                if (!active) {
                    if (Math.abs(toast.x - (root.width - toast.width) / 2) > toast.width / 3) {
                        root.dismiss()
                    } else {
                        toast.x = Qt.binding(function() { return (root.width - toast.width) / 2 })
                    }
                }
            }
        }

        RowLayout {
            id: row
            anchors {
                fill: parent
                leftMargin: Lumo.Units.largeSpacing
                rightMargin: Lumo.Units.smallSpacing
                topMargin: Lumo.Units.smallSpacing
                bottomMargin: Lumo.Units.smallSpacing
            }
            spacing: Lumo.Units.largeSpacing
            Lumo.Label {
                id: label
                Layout.fillWidth: true
                Layout.minimumHeight: Lumo.Units.gridUnit * 1.75
                verticalAlignment: Text.AlignVCenter
                text: root.__current ? root.__current.message : ""
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                maximumLineCount: 3
                elide: Text.ElideRight
            }
            T.Button {
                id: actionButton
                objectName: "passiveNotificationAction"
                visible: root.__current !== null && root.__current.actionText.length > 0
                text: root.__current ? root.__current.actionText : ""
                padding: Lumo.Units.smallSpacing
                leftPadding: Lumo.Units.largeSpacing
                rightPadding: Lumo.Units.largeSpacing
                hoverEnabled: true
                implicitWidth: implicitContentWidth + leftPadding + rightPadding
                implicitHeight: Math.max(Lumo.Units.gridUnit * 1.75, implicitContentHeight + topPadding + bottomPadding)
                Accessible.role: Accessible.Button
                Accessible.name: text
                // Light text on the dark notification: the button keeps the notification's colours.
                contentItem: Lumo.Label {
                    text: actionButton.text
                    textFormat: Text.PlainText
                    font.weight: Font.DemiBold
                    color: Lumo.Theme.textColor
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
                background: Rectangle {
                    radius: Lumo.Units.smallSpacing
                    color: Private.Style.stateBackground(Lumo.Theme, actionButton.down, false, actionButton.hovered)
                    border.width: actionButton.visualFocus ? 1 : 0
                    border.color: Lumo.Theme.focusColor
                }
                onClicked: {
                    const callback = root.__current ? root.__current.callback : null
                    root.dismiss()
                    if (callback) {
                        callback()
                    }
                }
            }
        }
    }
}

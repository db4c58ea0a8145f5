// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import org.zeq.lumorana 2.20 as Lumo
import "impl" as Impl

// A tumbler: its entries on a wheel, the current one in full text colour, the others fading out.
T.Tumbler {
    id: control

    Lumo.Theme.colorSet: Lumo.Theme.View
    Lumo.Theme.inherit: false

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)

    delegate: Text {
        text: modelData
        font: control.font
        color: control.enabled ? Lumo.Theme.textColor : Lumo.Theme.disabledTextColor
        // The entries away from the current one fade, but stay readable (4.5:1 at the edge).
        opacity: 1.0 - 0.3 * Math.min(1, Math.abs(T.Tumbler.displacement) / (control.visibleItemCount / 2))
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }

    contentItem: PathView {
        id: view
        implicitWidth: Lumo.Units.gridUnit * 3
        implicitHeight: Lumo.Units.gridUnit * 8
        model: control.model
        delegate: control.delegate
        clip: true
        pathItemCount: control.visibleItemCount + 1
        preferredHighlightBegin: 0.5
        preferredHighlightEnd: 0.5
        dragMargin: width / 2
        readonly property real delegateHeight: control.availableHeight / control.visibleItemCount
        path: Path {
            startX: view.width / 2
            startY: -view.delegateHeight / 2
            PathLine {
                x: view.width / 2
                y: (control.visibleItemCount + 1) * view.delegateHeight - view.delegateHeight / 2
            }
        }
    }

    background: Rectangle {
        color: "transparent"
        border.width: control.visualFocus ? 2 : 0
        border.color: Lumo.Theme.focusColor
        radius: Impl.Style.controlRadius
    }
}

// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQml 2.15
import QtQuick.Controls 2.15 as QQC2
import org.zeq.lumorana 2.20 as Lumo

// The scrolling body of a sheet or dialog. A plain item given as content scrolls inside it; a
// view (Flickable, ListView, GridView) given as content fills it and scrolls by itself, so
// nothing ever scrolls past the popup. naturalWidth and naturalHeight say how much room the
// content would like, for the popup to size itself.
Flickable {
    id: root

    readonly property Item contentChild: contentItem.children.length > 0 ? contentItem.children[0] : null
    readonly property bool contentIsView: contentChild !== null && contentChild instanceof Flickable
    readonly property real naturalWidth: contentChild === null ? 0 : contentChild.implicitWidth
    // Measured in handlers, not bound: reading a layout's implicit height from a binding makes
    // it rearrange, which changes that height again while the binding still runs.
    property real naturalHeight: 0

    function measure() {
        if (contentChild === null) {
            naturalHeight = 0
        } else if (contentIsView) {
            naturalHeight = contentChild.contentHeight + contentChild.topMargin + contentChild.bottomMargin
        } else {
            naturalHeight = contentChild.implicitHeight > 0 ? contentChild.implicitHeight : contentChild.height
        }
    }

    onContentChildChanged: measure()
    onContentIsViewChanged: measure()
    Component.onCompleted: measure()

    Connections {
        target: root.contentChild
        ignoreUnknownSignals: true
        function onImplicitHeightChanged() { root.measure() }
        function onHeightChanged() { root.measure() }
        function onContentHeightChanged() { root.measure() }
        function onTopMarginChanged() { root.measure() }
        function onBottomMarginChanged() { root.measure() }
    }

    implicitWidth: naturalWidth
    implicitHeight: naturalHeight
    contentWidth: width
    contentHeight: contentIsView ? height : naturalHeight
    interactive: !contentIsView && contentHeight > height
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    QQC2.ScrollBar.vertical: QQC2.ScrollBar {
        visible: root.interactive
    }

    Binding {
        target: root.contentChild
        property: "width"
        value: root.width
        when: root.contentChild !== null
        restoreMode: Binding.RestoreBindingOrValue
    }
    Binding {
        target: root.contentChild
        property: "height"
        value: root.height
        when: root.contentIsView
        restoreMode: Binding.RestoreBindingOrValue
    }
}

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
    readonly property real naturalHeight: {
        if (contentChild === null) {
            return 0
        }
        if (contentIsView) {
            return contentChild.contentHeight + contentChild.topMargin + contentChild.bottomMargin
        }
        return contentChild.implicitHeight > 0 ? contentChild.implicitHeight : contentChild.height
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

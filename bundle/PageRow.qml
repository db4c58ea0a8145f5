import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import org.zeq.lumorana 2.20 as Lumo

// Pages side by side on a column view. push() takes a page item, a component or a file URL.
Item {
    id: root

    readonly property alias columnView: view
    readonly property int depth: view.count
    readonly property Item currentItem: view.currentItem
    property alias currentIndex: view.currentIndex
    readonly property Item lastItem: view.count > 0 ? view.contentChildren[view.count - 1] : null
    property alias defaultColumnWidth: view.columnWidth
    property alias columnResizeMode: view.columnResizeMode
    property alias separatorVisible: view.separatorVisible
    property alias interactive: view.interactive
    readonly property alias visibleItems: view.visibleItems
    property var initialPage
    // Room for two columns at least; narrower rows show one page at a time, like a phone.
    readonly property bool wideMode: width >= view.columnWidth * 2

    implicitWidth: view.columnWidth
    implicitHeight: Lumo.Units.gridUnit * 20
    focus: true

    function __createPage(page, properties) {
        if (page instanceof Item) {
            for (const key in (properties || {})) {
                page[key] = properties[key]
            }
            return page
        }
        const component = page instanceof Component ? page : Qt.createComponent(page)
        if (!component || component.status !== Component.Ready) {
            console.warn("PageRow: cannot create page:", component ? component.errorString() : page)
            return null
        }
        return component.createObject(view, properties || {})
    }

    function push(page, properties) {
        const item = __createPage(page, properties)
        if (!item) {
            return null
        }
        view.addItem(item)
        view.currentIndex = view.count - 1
        return item
    }

    function insertPage(position, page, properties) {
        const item = __createPage(page, properties)
        if (item) {
            view.insertItem(position, item)
        }
        return item
    }

    // Removes the last page, or every page after the given one.
    function pop(page) {
        return view.pop(page)
    }

    function replace(page, properties) {
        if (view.count > 0) {
            view.pop(view.count > 1 ? view.contentChildren[view.count - 2] : null)
        }
        return push(page, properties)
    }

    function clear() {
        view.clear()
    }

    function get(index) {
        return index >= 0 && index < view.count ? view.contentChildren[index] : null
    }

    function flickBack() {
        if (view.currentIndex > 0) {
            view.currentIndex = view.currentIndex - 1
        }
    }

    Keys.onPressed: {
        if (event.key === Qt.Key_Back || (event.key === Qt.Key_Left && (event.modifiers & Qt.AltModifier))) {
            flickBack()
            event.accepted = true
        }
    }

    Rectangle {
        anchors.fill: parent
        color: Lumo.Theme.backgroundColor
        Lumo.Theme.colorSet: Lumo.Theme.View
    }

    Lumo.ColumnView {
        id: view
        anchors.fill: parent
        focus: true
        columnResizeMode: root.wideMode ? Lumo.ColumnView.FixedColumns : Lumo.ColumnView.SingleColumn
    }

    Component.onCompleted: {
        if (root.initialPage) {
            push(root.initialPage)
        }
    }
}

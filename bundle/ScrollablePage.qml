import QtQuick 2.15
import QtQuick.Layouts 1.15
import QtQuick.Controls 2.15 as QQC2
import org.zeq.lumorana 2.20 as Lumo

/*!
    \qmltype ScrollablePage
    \inqmlmodule org.zeq.lumorana
    \inherits Page
    \since 2.0
    \brief A page whose content scrolls vertically.

    The children of a scrollable page are stacked in a column as wide as the page, with the
    large spacing around and between them; when they are taller than the page, they scroll, by
    touch, mouse wheel and keys.

    \snippet ScrollablePage.qml 0
*/
Lumo.Page {
    id: root

    /*!
        \qmlproperty list<Object> ScrollablePage::content
        The items of the page, stacked in a scrolling column. This is the default property.
    */
    default property alias content: column.data
    /*!
        \qmlproperty Flickable ScrollablePage::flickable
        The flickable that scrolls the content, for views that want to follow it.
    */
    readonly property alias flickable: flick

    padding: 0

    contentItem: Flickable {
        id: flick
        clip: true
        contentWidth: width
        boundsBehavior: Flickable.StopAtBounds
        QQC2.ScrollBar.vertical: QQC2.ScrollBar {}

        ColumnLayout {
            id: column
            x: Lumo.Units.largeSpacing
            y: Lumo.Units.largeSpacing
            width: flick.width - 2 * Lumo.Units.largeSpacing
            spacing: Lumo.Units.largeSpacing
            // Assigned rather than bound: the column's height depends on its width, which the
            // flickable's size decides, and a binding would count that as a loop.
            onImplicitHeightChanged: flick.contentHeight = implicitHeight + 2 * Lumo.Units.largeSpacing
            Component.onCompleted: implicitHeightChanged()
        }

        Lumo.WheelHandler {
            target: flick
            keyNavigationEnabled: true
        }
    }
}

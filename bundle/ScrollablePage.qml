import QtQuick 2.15
import QtQuick.Layouts 1.15
import QtQuick.Controls 2.15 as QQC2
import org.zeq.lumorana 2.20 as Lumo

// A page whose content scrolls vertically. Children are stacked in a column as wide as the page.
Lumo.Page {
    id: root

    default property alias content: column.data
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

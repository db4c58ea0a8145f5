import QtQuick 2.15
import org.zeq.lumorana 2.20 as Lumo
import "private" as Private

// A hairline in the text colour faded into the background. The column view anchors it to a
// column edge and sets its theme, so the root is a plain visual item.
Rectangle {
    id: root

    // Stronger lines for separating groups rather than rows.
    property bool strong: false

    implicitWidth: 1
    implicitHeight: 1
    color: Private.Style.separatorColor(Lumo.Theme, strong)
}

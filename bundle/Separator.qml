import QtQuick 2.15
import org.zeq.lumorana 2.20 as Lumo

// A hairline in the text colour faded into the background. The column view anchors it to a
// column edge and sets its theme, so the root is a plain visual item.
Rectangle {
    id: root

    // Stronger lines for separating groups rather than rows.
    property bool strong: false

    implicitWidth: 1
    implicitHeight: 1
    color: {
        const text = Lumo.Theme.textColor
        const back = Lumo.Theme.backgroundColor
        const t = strong ? 0.35 : 0.2
        return Qt.rgba(back.r + (text.r - back.r) * t,
                       back.g + (text.g - back.g) * t,
                       back.b + (text.b - back.b) * t, 1)
    }
}

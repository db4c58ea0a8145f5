import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import org.zeq.lumorana 2.20 as Lumo

// A title; level 1 is the largest, 5 is body size in bold.
QQC2.Label {
    property int level: 1

    readonly property var __scales: [1.8, 1.5, 1.3, 1.15, 1.0]

    color: enabled ? Lumo.Theme.textColor : Lumo.Theme.disabledTextColor
    font.family: Lumo.Theme.defaultFont.family
    font.pointSize: (Lumo.Theme.defaultFont.pointSize > 0 ? Lumo.Theme.defaultFont.pointSize : 10)
                    * __scales[Math.max(1, Math.min(5, level)) - 1]
    font.weight: level <= 1 ? Font.Light : (level >= 4 ? Font.DemiBold : Font.Normal)
    wrapMode: Text.WordWrap
    elide: Text.ElideRight
    Accessible.role: Accessible.Heading
}

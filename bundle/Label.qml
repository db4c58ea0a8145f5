import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import org.zeq.lumorana 2.20 as Lumo

// Body text in the theme's colours and font.
QQC2.Label {
    verticalAlignment: lineCount > 1 ? Text.AlignTop : Text.AlignVCenter
    activeFocusOnTab: false
    color: enabled ? Lumo.Theme.textColor : Lumo.Theme.disabledTextColor
    linkColor: Lumo.Theme.linkColor
    font: Lumo.Theme.defaultFont
    wrapMode: Text.WordWrap
    elide: Text.ElideRight
    onLinkActivated: Qt.openUrlExternally(link)
}

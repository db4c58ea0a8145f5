import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import org.zeq.lumorana 2.20 as Lumo

Lumo.Page {
    id: page
    title: qsTr("Gallery")
    padding: 0

    ListView {
        id: list
        anchors.fill: parent
        clip: true
        model: window.areas
        delegate: Lumo.BasicListItem {
            width: ListView.view.width
            label: modelData.title
            subtitle: modelData.subtitle
            icon.name: modelData.icon
            highlighted: window.currentArea === modelData.name
            onClicked: window.showArea(modelData.name)
        }
        QQC2.ScrollBar.vertical: QQC2.ScrollBar {}
        Lumo.WheelHandler {
            target: list
        }
    }
}

import QtQuick 2.15

Item {
    objectName: "Label"
    property string origin: "org.zeq.desktop.nimbra"
}

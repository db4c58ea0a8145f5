import QtQuick 2.15

Item {
    objectName: "Heading"
    property string origin: "org.zeq.desktop"
}

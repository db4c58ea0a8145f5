import QtQuick 2.15

Item {
    objectName: "Action"
    property string origin: "root"
}

import QtQuick 2.15

Item {
    objectName: "Page"
    property string origin: "Material"
}

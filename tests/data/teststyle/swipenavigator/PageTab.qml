import QtQuick 2.15

Item {
    objectName: "PageTab"
    property string origin: "root"
}

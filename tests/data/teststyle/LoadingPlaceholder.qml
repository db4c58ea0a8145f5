import QtQuick 2.15

Item {
    objectName: "LoadingPlaceholder"
    property string origin: "root"
}

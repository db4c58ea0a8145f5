import QtQuick.Controls 2.15 as QQC2

// Qt Quick Controls' application window under a name of its own: the reference tool resolves a
// root type by its bare name, and "ApplicationWindow" would lead it in a circle through ours.
QQC2.ApplicationWindow {
}

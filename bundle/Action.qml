import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import org.zeq.lumorana 2.20 as Lumo

// A Qt Quick Controls action with what toolbars need to decide how to show it.
QQC2.Action {
    // Hidden actions are left out of toolbars and menus.
    property bool visible: true
    // Lumo.DisplayHint flags.
    property int displayHint: 0
    // Shown instead of the toolbar's own button when set.
    property Component displayComponent: null
    property string tooltip: text
    property color iconColor: "transparent"

    // Child actions, declared inside the action: drawers show them as a sub-level of it.
    default property list<QtObject> children
}

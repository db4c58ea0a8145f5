import QtQuick 2.15
import QtQuick.Layouts 1.15
import QtQuick.Controls 2.15 as QQC2
import org.zeq.lumorana 2.20 as Lumo
import "private" as P

// A card with an optional banner picture and title over its content, and actions at the bottom.
Lumo.AbstractCard {
    id: root

    // Lumo.Action objects shown in the footer.
    property list<QtObject> actions
    // banner.source, banner.title, banner.titleIcon, banner.radius ...
    readonly property alias banner: bannerItem

    header: Item {
        // The banner reaches the card's edges.
        readonly property bool fullWidth: bannerItem.hasImage
        implicitHeight: bannerItem.visible ? bannerItem.implicitHeight : 0
        visible: bannerItem.visible

        P.BannerImage {
            id: bannerItem
            anchors.fill: parent
            corners.topLeftRadius: root.background.radius
            corners.topRightRadius: root.background.radius
            corners.bottomLeftRadius: 0
            corners.bottomRightRadius: 0
        }
    }

    footer: Lumo.ActionToolBar {
        visible: root.actions.length > 0
        actions: root.actions
        alignment: Qt.AlignRight
    }
}

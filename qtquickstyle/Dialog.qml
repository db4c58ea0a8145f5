// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import org.zeq.lumorana 2.20 as Lumo
import "impl" as Impl

// A dialog: a raised surface with a title, its content and a row of buttons.
T.Dialog {
    id: control

    Lumo.Theme.colorSet: Lumo.Theme.Window
    Lumo.Theme.inherit: false

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            contentWidth + leftPadding + rightPadding,
                            implicitHeaderWidth,
                            implicitFooterWidth)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding
                             + (implicitHeaderHeight > 0 ? implicitHeaderHeight + spacing : 0)
                             + (implicitFooterHeight > 0 ? implicitFooterHeight + spacing : 0))
    padding: Lumo.Units.largeSpacing

    background: Impl.PopupBackground {}

    header: Text {
        text: control.title
        visible: control.title
        elide: Text.ElideRight
        font.family: control.font.family
        font.pointSize: (control.font.pointSize > 0 ? control.font.pointSize : Lumo.Theme.defaultFont.pointSize) * 1.2
        font.weight: Font.DemiBold
        color: Lumo.Theme.textColor
        padding: Lumo.Units.largeSpacing
        bottomPadding: 0
    }

    footer: DialogButtonBox {
        visible: count > 0
    }

    T.Overlay.modal: Rectangle {
        color: Impl.Style.dimColor(Lumo.Theme)
    }
    T.Overlay.modeless: Rectangle {
        color: "transparent"
    }
}

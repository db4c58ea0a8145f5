// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import org.zeq.lumorana 2.20 as Lumo

/*!
    \qmltype SplitDrawer
    \ingroup lumorana-drawers
    \inqmlmodule org.zeq.lumorana
    \inherits OverlayDrawer
    \since 2.0
    \brief A drawer that pushes the content aside instead of covering it.

    A SplitDrawer is not modal: opened as the window's \c globalDrawer or \c contextDrawer, it
    takes its width from the page stack, which moves aside as the drawer slides in, and the
    content stays usable beside it. Elsewhere, bind the content's margin to \c pushedWidth.
    It closes on Escape or when \c drawerOpen is set to false.

    \snippet SplitDrawer.qml 0

    \shots SplitDrawer

    \sa GlobalDrawer, ContextDrawer, OverlayDrawer, {Drawers}
*/
Lumo.OverlayDrawer {
    id: root

    /*!
        The width the drawer takes from the content at this moment (0 when closed).
    */
    readonly property real pushedWidth: visible ? width * position : 0

    modal: false
    dim: false
    interactive: true
    closePolicy: QQC2.Popup.CloseOnEscape
}

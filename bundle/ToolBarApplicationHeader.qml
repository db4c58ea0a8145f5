// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Layouts 1.15
import QtQuick.Controls 2.15 as QQC2
import org.zeq.lumorana 2.20 as Lumo
import "private" as Private

/*!
    \qmltype ToolBarApplicationHeader
    \ingroup lumorana-headers
    \inqmlmodule org.zeq.lumorana
    \inherits AbstractApplicationHeader
    \since 2.0
    \brief A header with the current page's title and its actions as a toolbar.

    Back and forward buttons and, when the window's global drawer is modal, a menu button
    come first, then the title of the current page of \c pageRow, then its actions in an
    ActionToolBar that folds what does not fit into an overflow menu. When the window has a
    context drawer with actions for the page, a last button opens it. A narrow PageRow shows
    this header by itself.

    \snippet ToolBarApplicationHeader.qml 0

    \shots ToolBarApplicationHeader

    \sa Action, ApplicationHeader, AbstractApplicationHeader, ApplicationHeaderStyle, ActionToolBar,
        ToolBarLayout, DisplayHint, NavigationTabBar, NavigationTabButton, ItemViewHeader,
        AbstractItemViewHeader, {Headers, toolbars and actions}
*/
Lumo.AbstractApplicationHeader {
    id: root

    /*!
        \qmlproperty Row ToolBarApplicationHeader::navigationButtons
        The menu, back and forward buttons at the start of the header.
    */
    readonly property alias navigationButtons: navigation

    /*!
        \qmlproperty ActionToolBar ToolBarApplicationHeader::actionToolBar
        The toolbar with the page's actions.
    */
    readonly property alias actionToolBar: toolBar

    contentItem: RowLayout {
        spacing: Lumo.Units.smallSpacing

        Private.NavigationButtons {
            id: navigation
            pageRow: root.pageRow
        }
        Lumo.Heading {
            Layout.fillWidth: true
            Layout.preferredWidth: implicitWidth
            Layout.minimumWidth: Math.min(implicitWidth, Lumo.Units.gridUnit * 5)
            Layout.leftMargin: navigation.visible ? 0 : Lumo.Units.smallSpacing
            level: 2
            text: root.page && root.page.title !== undefined ? root.page.title : ""
            elide: Text.ElideRight
            wrapMode: Text.NoWrap
        }
        Lumo.ActionToolBar {
            id: toolBar
            // The title keeps what the actions do not need.
            Layout.fillWidth: actions.length > 0
            Layout.maximumWidth: implicitWidth
            Layout.preferredWidth: implicitWidth
            alignment: Qt.AlignRight
            // A phone-wide header keeps the title readable: actions show by their icons.
            display: root.width < Lumo.Units.gridUnit * 30 ? QQC2.AbstractButton.IconOnly : QQC2.AbstractButton.TextBesideIcon
            actions: root.page && root.page.__toolBarActions !== undefined ? root.page.__toolBarActions : []
        }
        Private.ContextDrawerButton {
            text: qsTr("Actions")
        }
    }
}

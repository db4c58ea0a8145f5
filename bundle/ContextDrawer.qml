// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Layouts 1.15
import QtQuick.Controls 2.15 as QQC2
import org.zeq.lumorana 2.20 as Lumo
import "private" as Private

/*!
    \qmltype ContextDrawer
    \ingroup lumorana-drawers
    \inqmlmodule org.zeq.lumorana
    \inherits OverlayDrawer
    \since 2.0
    \brief A drawer from the trailing edge listing the current page's contextual actions.

    Give it to the window as \c contextDrawer. It follows the current page of the window's
    page stack and lists that page's \c contextualActions (an action with children opens a
    sub-level); while the page has none the drawer is disabled and cannot be opened. It opens
    from the header's actions button, an edge swipe or its handle, and closes when an action
    is triggered.

    \snippet ContextDrawer.qml 0

    \shots ContextDrawer

    \sa GlobalDrawer, OverlayDrawer, SplitDrawer, {Drawers}
*/
Lumo.OverlayDrawer {
    id: root

    /*!
        \qmlproperty string ContextDrawer::title
        The heading above the actions, "Actions" by default.
    */
    title: qsTr("Actions")

    /*!
        The page whose actions are listed: the current page of the window's page stack.
    */
    property Item page: __application && __application.pageStack ? __application.pageStack.currentItem : null

    /*!
        The actions listed: the page's contextual actions.
    */
    property var actions: page && page.contextualActions !== undefined ? page.contextualActions : []

    /*! \internal Set by an application item that holds the drawer, as for GlobalDrawer. */
    property QtObject __application: Private.Style.applicationOf(parent)

    edge: Qt.application.layoutDirection === Qt.RightToLeft ? Qt.LeftEdge : Qt.RightEdge
    // From the actions themselves, not from the rows, which follow them a moment later: a
    // drawer opened right after its page came must find it has something to show.
    enabled: actionList.hasShown(actions) || actionList.levels.length > 0
    handleClosedIcon: "overflow-menu"
    padding: 0
    accessibleName: title.length > 0 ? title : qsTr("Actions")

    onEnabledChanged: if (!enabled) close()
    onPageChanged: actionList.reset()
    onClosed: actionList.reset()

    onAboutToShow: actionList.take()

    contentItem: ColumnLayout {
        spacing: 0
        Lumo.Heading {
            Layout.fillWidth: true
            Layout.margins: Lumo.Units.largeSpacing
            level: 2
            text: root.title
            textFormat: Text.PlainText
            elide: Text.ElideRight
            wrapMode: Text.NoWrap
        }
        Lumo.Separator {
            Layout.fillWidth: true
        }
        Private.DrawerActionList {
            id: actionList
            Layout.fillWidth: true
            Layout.fillHeight: true
            actions: root.actions
            focus: true
            onLeafTriggered: root.close()
        }
    }
}

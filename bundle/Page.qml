// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Layouts 1.15
import QtQuick.Templates 2.15 as T
import org.zeq.lumorana 2.20 as Lumo
import "private" as Private

/*!
    \qmltype Page
    \ingroup lumorana-pages
    \inqmlmodule org.zeq.lumorana
    \since 2.0
    \brief One page of an application: a title, actions and content, a column of a PageRow.

    A Page is a Qt Quick Controls page in the View colours. Its \c title and its actions are
    what the application's headers and drawers show: \c mainAction, \c leftAction and
    \c rightAction and the \c actions list go to the header's toolbar, \c contextualActions to
    the window's ContextDrawer when there is one (and to the toolbar otherwise).

    Inside a PageRow whose global toolbar shows titles or a toolbar, the page leaves its own
    title bar out; elsewhere (alone, or with the row's style \c ApplicationHeaderStyle.None) it
    draws its title bar itself.

    As with Qt's page, the implicit size follows the content: its implicit size with the
    paddings, and the title bar and footer when they are shown.

    \snippet Page.qml 0

    \shots Page

    \sa ScrollablePage, PageRow, ColumnView, PagePool, PagePoolAction, PageRouter, PageRoute,
        PageRouterAttached, PreloadRouteGroup, SwipeNavigator, PageTab, TabViewLayout, {Pages and
        navigation}
*/
T.Page {
    id: root

    /*!
        \qmlproperty list<Action> Page::actions
        Lumo.Action objects shown in the title bar; those that do not fit go to its overflow menu.
    */
    property list<QtObject> actions

    /*!
        \qmlproperty Action Page::mainAction
        The page's most important action, shown first in the header's toolbar.
    */
    property QtObject mainAction: null

    /*!
        \qmlproperty Action Page::leftAction
        An action shown before the main action.
    */
    property QtObject leftAction: null

    /*!
        \qmlproperty Action Page::rightAction
        An action shown after the main action.
    */
    property QtObject rightAction: null

    /*!
        \qmlproperty list<Action> Page::contextualActions
        Actions about the page's content: listed by the window's ContextDrawer when it has one,
        otherwise shown in the header's toolbar after the others.
    */
    property list<QtObject> contextualActions

    /*!
        True when the page is the current column of its row (always true outside a row).
    */
    readonly property bool isCurrentPage: Lumo.ColumnView.view ? Lumo.ColumnView.view.currentItem === root : true

    /*!
        Whether the page may draw its own title bar. Inside a PageRow with a global toolbar the
        page has none anyway.
    */
    property bool showTitleBar: true

    /*!
        The page row holding the page, or null.
    */
    readonly property Item pageRow: Lumo.ColumnView.view && Lumo.ColumnView.view.__pageRow !== undefined
                                    ? Lumo.ColumnView.view.__pageRow : null

    /*! \internal The application window or item around the page. */
    readonly property QtObject __application: Private.Style.applicationOf(root)
    /*! \internal Whether contextual actions go to a context drawer instead of the toolbar. */
    readonly property bool __contextualInDrawer: __application !== null && __application.contextDrawer !== undefined
                                                 && __application.contextDrawer !== null
    /*! \internal The actions a toolbar shows for this page, in order. */
    readonly property var __toolBarActions: {
        const result = []
        // Until the page is placed it cannot know whether a context drawer takes its
        // contextual actions; handing a toolbar a list that then shrinks would make it drop
        // buttons it is still creating.
        if (parent === null) {
            return result
        }
        for (const action of [leftAction, mainAction, rightAction]) {
            if (action) {
                result.push(action)
            }
        }
        for (let i = 0; i < actions.length; ++i) {
            result.push(actions[i])
        }
        if (!__contextualInDrawer) {
            for (let i = 0; i < contextualActions.length; ++i) {
                result.push(contextualActions[i])
            }
        }
        return result
    }
    /*! \internal Whether a header of the row shows the title and actions instead of the page. */
    readonly property bool __rowHasHeader: pageRow !== null && pageRow.globalToolBar.actualStyle !== Lumo.ApplicationHeaderStyle.None

    Lumo.Theme.colorSet: Lumo.Theme.View
    padding: Lumo.Units.largeSpacing
    // As Qt's page: the content's implicit size, its paddings, and the header and footer shown.
    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            contentWidth + leftPadding + rightPadding,
                            implicitHeaderWidth, implicitFooterWidth)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding
                             + (implicitHeaderHeight > 0 ? implicitHeaderHeight + spacing : 0)
                             + (implicitFooterHeight > 0 ? implicitFooterHeight + spacing : 0))
    palette: Private.Style.palette(Lumo.Theme)
    Accessible.role: Accessible.PageTab
    Accessible.name: title

    background: Rectangle {
        color: Lumo.Theme.backgroundColor
    }

    header: T.ToolBar {
        // Whether the page draws its title bar, whether the page is on show or not yet.
        readonly property bool __shown: root.showTitleBar && !root.__rowHasHeader
        visible: __shown
        Lumo.Theme.colorSet: Lumo.Theme.Header
        Lumo.Theme.inherit: false
        palette: Private.Style.palette(Lumo.Theme)
        leftPadding: Lumo.Units.largeSpacing
        rightPadding: Lumo.Units.smallSpacing
        // A hidden title bar takes no room in the page's implicit size.
        implicitWidth: __shown ? Math.max(implicitBackgroundWidth + leftInset + rightInset,
                                          implicitContentWidth + leftPadding + rightPadding) : 0
        implicitHeight: __shown ? Math.max(Lumo.Units.gridUnit * 2.5, contentItem.implicitHeight + topPadding + bottomPadding) : 0
        background: Rectangle {
            id: headerBackground
            color: Lumo.Theme.backgroundColor
            // Anchored by id: while the page is torn down the separator's parent may be gone first.
            Lumo.Separator {
                anchors {
                    left: headerBackground.left
                    right: headerBackground.right
                    bottom: headerBackground.bottom
                }
            }
        }
        contentItem: RowLayout {
            spacing: Lumo.Units.smallSpacing
            // The title keeps its width; the actions take the rest and fold what does not fit.
            Lumo.Heading {
                Layout.fillWidth: true
                Layout.preferredWidth: implicitWidth
                Layout.minimumWidth: Math.min(implicitWidth, Lumo.Units.gridUnit * 5)
                level: 2
                text: root.title
                wrapMode: Text.NoWrap
                elide: Text.ElideRight
            }
            Lumo.ActionToolBar {
                id: actionBar
                Layout.fillWidth: true
                Layout.preferredWidth: implicitWidth
                alignment: Qt.AlignRight
                // A hidden title bar makes no buttons.
                actions: root.showTitleBar && !root.__rowHasHeader ? root.__toolBarActions : []
            }
        }
    }
}

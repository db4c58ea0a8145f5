// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Layouts 1.15
import QtQuick.Controls 2.15 as QQC2
import org.zeq.lumorana 2.20 as Lumo
import "private" as Private

/*!
    \qmltype ApplicationHeader
    \ingroup lumorana-headers
    \inqmlmodule org.zeq.lumorana
    \inherits AbstractApplicationHeader
    \since 2.0
    \brief The header of a page row: the titles of its pages, with back and forward buttons.

    In a wide row each visible page's title (and its actions) stands above that page; when not
    every page is in view, or with \c headerStyle \c ApplicationHeaderStyle.Breadcrumb, the
    titles of all pages form a breadcrumb of buttons, the current one checked, with the current
    page's actions at the end. In a narrow row the current page's title is shown. A tap on a
    title makes its page current. PageRow creates one by itself; set \c pageRow when placing
    one elsewhere, lined up with the row.

    \snippet ApplicationHeader.qml 0

    \shots ApplicationHeader

    \sa Action, AbstractApplicationHeader, ToolBarApplicationHeader, ApplicationHeaderStyle,
        ActionToolBar, ToolBarLayout, DisplayHint, NavigationTabBar, NavigationTabButton,
        ItemViewHeader, AbstractItemViewHeader, {Headers, toolbars and actions}
*/
Lumo.AbstractApplicationHeader {
    id: root

    /*!
        \c ApplicationHeaderStyle.Titles or \c ApplicationHeaderStyle.Breadcrumb.
    */
    property int headerStyle: Lumo.ApplicationHeaderStyle.Titles

    /*!
        \qmlproperty Row ApplicationHeader::navigationButtons
        The menu, back and forward buttons at the start of the header.
    */
    readonly property alias navigationButtons: navigation

    /*! \internal One page at a time: only the current title. */
    readonly property bool __narrow: pageRow !== null && !pageRow.wideMode
    /*! \internal All pages as a row of buttons. */
    readonly property bool __breadcrumb: !__narrow && pageRow !== null
                                         && (headerStyle === Lumo.ApplicationHeaderStyle.Breadcrumb
                                             || pageRow.visibleItems.length < pageRow.depth)
    /*! \internal How many crumbs the breadcrumb shows. */
    readonly property int __crumbCount: __breadcrumb ? pageRow.depth : 0

    // One row per crumb, following the count by insertions and removals at the end: a new
    // model at each push would make the list build all its crumbs again, for every page of a
    // row filled at once.
    function __followCrumbCount() {
        if (crumbRows.count > __crumbCount) {
            crumbRows.remove(__crumbCount, crumbRows.count - __crumbCount)
        }
        while (crumbRows.count < __crumbCount) {
            crumbRows.append({})
        }
    }
    on__CrumbCountChanged: __followCrumbCount()
    Component.onCompleted: __followCrumbCount()
    ListModel {
        id: crumbRows
    }

    contentItem: RowLayout {
        spacing: Lumo.Units.smallSpacing

        Private.NavigationButtons {
            id: navigation
            pageRow: root.pageRow
        }

        Item {
            id: titles
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true

            // Narrow: the current title.
            Lumo.Heading {
                anchors {
                    fill: parent
                    leftMargin: navigation.visible ? 0 : Lumo.Units.smallSpacing
                }
                visible: root.__narrow || root.pageRow === null
                level: 2
                text: root.page && root.page.title !== undefined ? root.page.title : ""
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
                wrapMode: Text.NoWrap
            }

            // Wide: one title over each visible page, lined up with its column.
            Repeater {
                model: !root.__narrow && !root.__breadcrumb && root.pageRow ? root.pageRow.visibleItems : []
                delegate: Item {
                    id: segment
                    readonly property Item column: modelData
                    // The header's names go before its segments while a window closes.
                    readonly property real columnX: column && root ? column.x + root.pageRow.columnView.contentItem.x
                                                                     - titles.x - root.leftPadding : 0
                    x: Math.max(0, columnX)
                    width: column ? Math.max(0, Math.min(titles.width, columnX + column.width) - x) : 0
                    height: titles.height

                    RowLayout {
                        anchors {
                            fill: parent
                            leftMargin: Lumo.Units.largeSpacing
                            rightMargin: Lumo.Units.smallSpacing
                        }
                        spacing: Lumo.Units.smallSpacing
                        Lumo.Heading {
                            Layout.fillWidth: true
                            Layout.preferredWidth: implicitWidth
                            Layout.minimumWidth: Math.min(implicitWidth, Lumo.Units.gridUnit * 4)
                            level: 2
                            text: segment.column && segment.column.title !== undefined ? segment.column.title : ""
                            elide: Text.ElideRight
                            wrapMode: Text.NoWrap
                            opacity: root && segment.column === root.page ? 1 : 0.7
                            TapHandler {
                                onTapped: root.pageRow.currentIndex = root.pageRow.__indexOf(segment.column)
                            }
                        }
                        Lumo.ActionToolBar {
                            Layout.fillWidth: true
                            Layout.preferredWidth: implicitWidth
                            alignment: Qt.AlignRight
                            actions: segment.column && segment.column.__toolBarActions !== undefined ? segment.column.__toolBarActions : []
                        }
                    }
                }
            }

            // Wide with pages out of view: every title as a button, then the current actions.
            RowLayout {
                anchors.fill: parent
                visible: root.__breadcrumb
                spacing: Lumo.Units.smallSpacing
                ListView {
                    id: crumbs
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.preferredWidth: contentWidth
                    orientation: ListView.Horizontal
                    clip: true
                    interactive: contentWidth > width
                    boundsBehavior: Flickable.StopAtBounds
                    model: crumbRows
                    currentIndex: root.pageRow ? root.pageRow.currentIndex : -1
                    highlightFollowsCurrentItem: false
                    onCurrentIndexChanged: positionViewAtIndex(currentIndex, ListView.Contain)
                    delegate: RowLayout {
                        readonly property Item crumbPage: root.pageRow.get(index)
                        height: ListView.view.height
                        spacing: 0
                        Lumo.Icon {
                            visible: index > 0
                            source: crumbs.LayoutMirroring.enabled ? "go-previous" : "go-next"
                            implicitWidth: Lumo.Units.iconSizes.small
                            implicitHeight: implicitWidth
                            color: Lumo.Theme.textColor
                            isMask: true
                            opacity: 0.6
                        }
                        Private.ToolButton {
                            text: crumbPage && crumbPage.title !== undefined ? crumbPage.title : ""
                            checkable: false
                            checked: index === root.pageRow.currentIndex
                            font.weight: checked ? Font.DemiBold : Font.Normal
                            onClicked: root.pageRow.currentIndex = index
                        }
                    }
                }
                Lumo.ActionToolBar {
                    Layout.fillWidth: true
                    Layout.preferredWidth: implicitWidth
                    alignment: Qt.AlignRight
                    actions: root.page && root.page.__toolBarActions !== undefined ? root.page.__toolBarActions : []
                }
            }
        }

        // The page's contextual actions live in the context drawer, not in the titles.
        Private.ContextDrawerButton {
            id: contextButton
            // Named as the drawer it opens ("Actions" unless the drawer has a title of its own).
            text: contextButton.drawer ? contextButton.drawer.accessibleName : ""
        }
    }
}

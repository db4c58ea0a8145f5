// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Layouts 1.15
import QtQuick.Window 2.15
import QtQuick.Templates 2.15 as T
import org.zeq.lumorana 2.20 as Lumo
import "private" as Private

/*!
    \qmltype NavigationTabButton
    \ingroup lumorana-headers
    \inqmlmodule org.zeq.lumorana
    \since 2.19
    \brief One destination of a NavigationTabBar: an icon, a short text and an optional badge.

    A tab button (it keeps the whole TabButton API: \c checked, \c action, \c display, \c icon)
    that draws its icon above its text in a narrow bar and beside it in a wide one. The checked
    button wears the highlight colour. A badge shows a count or word (\l badgeText) or, with
    \l needsAttention alone, a dot.

    \snippet NavigationTabButton.qml 0

    \shots NavigationTabButton

    \sa Action, ApplicationHeader, AbstractApplicationHeader, ToolBarApplicationHeader,
        ApplicationHeaderStyle, ActionToolBar, ToolBarLayout, DisplayHint, NavigationTabBar,
        ItemViewHeader, AbstractItemViewHeader, {Headers, toolbars and actions}
*/
T.TabButton {
    id: control

    /*!
        Shows a dot on the icon: something on this destination waits for the user.
    */
    property bool needsAttention: false

    /*!
        A short text shown in a badge on the icon, such as an unread count; empty hides it.
    */
    property string badgeText: ""

    readonly property bool __checkedLook: control.checked || control.down
    readonly property color __foreground: !control.enabled ? Lumo.Theme.disabledTextColor
                                        : __checkedLook ? Private.Style.accentTextColor(Lumo.Theme)
                                        : Lumo.Theme.textColor
    readonly property bool __hasIcon: icon.name.length > 0 || icon.source.toString().length > 0
    readonly property bool __stacked: display === T.AbstractButton.TextUnderIcon

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    // In a NavigationTabBar every button takes the share of the width the bar works out.
    // A hidden button leaves no gap.
    width: !visible ? 0 : T.TabBar.tabBar && T.TabBar.tabBar.__buttonWidth !== undefined ? T.TabBar.tabBar.__buttonWidth : implicitWidth
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)
    padding: Lumo.Units.smallSpacing
    leftPadding: Lumo.Units.largeSpacing
    rightPadding: Lumo.Units.largeSpacing
    spacing: __stacked ? 0 : Lumo.Units.smallSpacing
    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    // Icon above text where room is short, beside it on wide windows.
    display: Private.Style.isWide(Window.window) ? T.AbstractButton.TextBesideIcon : T.AbstractButton.TextUnderIcon
    icon.width: Lumo.Units.iconSizes.smallMedium
    icon.height: Lumo.Units.iconSizes.smallMedium

    Accessible.role: Accessible.PageTab
    Accessible.name: text
    Accessible.onPressAction: clicked()
    Accessible.description: badgeText.length > 0 ? qsTr("%1, %2").arg(text).arg(badgeText)
                          : needsAttention ? qsTr("%1 needs attention").arg(text) : ""

    // Enter chooses the destination as Space and a click do.
    function __activate() {
        if (checkable && !checked) {
            toggle()
        }
        clicked()
    }
    Keys.onReturnPressed: __activate()
    Keys.onEnterPressed: __activate()

    contentItem: Item {
        // From the natural sizes of icon and text: the bar gives the button its width, and the
        // text then elides to what the icon leaves.
        readonly property real __iconWidth: iconItem.visible ? control.icon.width : 0
        readonly property real __textWidth: textItem.visible ? textItem.implicitWidth : 0
        implicitWidth: control.__stacked ? Math.max(__iconWidth, __textWidth)
                                         : __iconWidth + __textWidth + (__iconWidth > 0 && __textWidth > 0 ? grid.columnSpacing : 0)
        readonly property real __iconHeight: iconItem.visible ? control.icon.height : 0
        readonly property real __textHeight: textItem.visible ? textItem.implicitHeight : 0
        implicitHeight: control.__stacked ? __iconHeight + __textHeight + (__iconHeight > 0 && __textHeight > 0 ? grid.rowSpacing : 0)
                                          : Math.max(__iconHeight, __textHeight)

        GridLayout {
            id: grid
            anchors.centerIn: parent
            flow: control.__stacked ? GridLayout.TopToBottom : GridLayout.LeftToRight
            rowSpacing: control.spacing
            // Room for the badge that overhangs the icon.
            columnSpacing: control.spacing + (badge.visible && !control.__stacked ? badge.width / 2 : 0)
            LayoutMirroring.enabled: control.mirrored

            Item {
                id: iconItem
                visible: control.__hasIcon && control.display !== T.AbstractButton.TextOnly
                Layout.alignment: Qt.AlignCenter
                implicitWidth: control.icon.width
                implicitHeight: control.icon.height

                Lumo.Icon {
                    anchors.fill: parent
                    source: control.icon.name.length > 0 ? control.icon.name : control.icon.source
                    color: control.icon.color.a > 0 ? control.icon.color : control.__foreground
                    isMask: true
                }
                // The badge sits on the icon's upper trailing corner.
                Rectangle {
                    id: badge
                    readonly property bool hasText: control.badgeText.length > 0
                    visible: hasText || control.needsAttention
                    x: control.mirrored ? -width / 2 : parent.width - width / 2
                    y: -height / 3
                    height: hasText ? Math.max(badgeLabel.implicitHeight, Lumo.Units.gridUnit * 0.8) : Lumo.Units.smallSpacing * 2
                    width: hasText ? Math.max(height, badgeLabel.implicitWidth + Lumo.Units.smallSpacing * 2) : height
                    radius: height / 2
                    color: Lumo.Theme.negativeTextColor
                    border.width: 1
                    border.color: Lumo.Theme.backgroundColor
                    Text {
                        id: badgeLabel
                        anchors.centerIn: parent
                        visible: badge.hasText
                        text: control.badgeText
                        color: Lumo.Theme.highlightedTextColor
                        font.pointSize: Lumo.Theme.smallFont.pointSize > 0 ? Lumo.Theme.smallFont.pointSize * 0.9 : 7
                        font.bold: true
                    }
                }
            }
            Lumo.Label {
                id: textItem
                visible: control.text.length > 0 && control.display !== T.AbstractButton.IconOnly
                text: control.text
                color: control.__foreground
                font.pointSize: control.__stacked && Lumo.Theme.smallFont.pointSize > 0 ? Lumo.Theme.smallFont.pointSize : Lumo.Theme.defaultFont.pointSize
                font.weight: control.__checkedLook ? Font.DemiBold : Font.Normal
                wrapMode: Text.NoWrap
                elide: Text.ElideRight
                horizontalAlignment: Text.AlignHCenter
                Layout.alignment: Qt.AlignCenter
                Layout.preferredWidth: implicitWidth
                // What the icon leaves of the button's width; the text elides beyond it.
                Layout.maximumWidth: Math.max(0, control.availableWidth
                                              - (control.__stacked || !control.__hasIcon ? 0 : control.icon.width + control.spacing))
            }
        }
    }

    background: Rectangle {
        implicitWidth: Lumo.Units.gridUnit * 3
        implicitHeight: control.__stacked ? Lumo.Units.gridUnit * 2.75 : Lumo.Units.gridUnit * 2.25
        color: control.down || control.hovered ? Private.Style.stateBackground(Lumo.Theme, control.down, false, control.hovered)
                                               : "transparent"
        border.width: control.visualFocus ? 1 : 0
        border.color: Lumo.Theme.focusColor

        // The checked destination is marked with a bar on the side that faces the content.
        // Placed by y, not by switching anchors: a bar that moves between header and footer
        // would keep the full height that anchoring both edges on the way gave it.
        Rectangle {
            visible: control.checked
            width: parent.width
            height: Math.max(2, Math.round(Lumo.Units.smallSpacing / 2))
            y: control.T.TabBar.position === T.TabBar.Footer || !parent ? 0 : parent.height - height
            color: Lumo.Theme.highlightColor
        }
    }
}

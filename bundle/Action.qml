// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import org.zeq.lumorana 2.20 as Lumo

/*!
    \qmltype Action
    \ingroup lumorana-headers
    \inqmlmodule org.zeq.lumorana
    \inherits QtQuick.Controls::Action
    \since 2.0
    \brief A Qt Quick Controls action with what toolbars and menus need to show it.

    Action keeps everything of the Qt Quick Controls action (\c text, \c icon, \c shortcut,
    \c checkable, \c triggered() ...) and adds whether it is shown at all, display hints for
    toolbars, a tooltip, an icon colour and a component that replaces the toolbar's button.
    ActionToolBar, headers, drawers and cards read these properties.

    \snippet Action.qml 0

    \shots Action

    \sa ApplicationHeader, AbstractApplicationHeader, ToolBarApplicationHeader,
        ApplicationHeaderStyle, ActionToolBar, ToolBarLayout, DisplayHint, NavigationTabBar,
        NavigationTabButton, ItemViewHeader, AbstractItemViewHeader, {Headers, toolbars and actions}
*/
T.Action {
    /*!
        Whether the action is shown; hidden actions are left out of toolbars and menus. The default
        is \c true.
    */
    property bool visible: true
    /*!
        How toolbars show the action: a combination of DisplayHint flags such as
        \c DisplayHint.IconOnly or \c DisplayHint.KeepVisible. The default is
        \c DisplayHint.NoPreference.
    */
    property int displayHint: 0
    /*!
        A component a toolbar shows instead of its own button for this action, e.g. a search field.
    */
    property Component displayComponent: null
    /*!
        The text of the tooltip toolbars show over the action's button; the action's \c text by
        default.
    */
    property string tooltip: text
    /*! The colour the icon is drawn in; transparent (the default) keeps the icon's own colours. */
    property color iconColor: "transparent"

    /*!
        \qmlproperty list<Action> Action::children
        The child actions, declared inside the action: drawers show them as a level below it.
        This is the default property.
    */
    default property list<QtObject> children

    /*!
        \since 2.21
        Whether the action is the heading of a section of a list of actions rather than an
        action: drawers show its \c text (and icon) as a heading row above the actions after
        it, a row that cannot be triggered, checked or chosen with the keys. The default is
        \c false. GlobalDrawer's example has one.
    */
    property bool sectionHeading: false
}

// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import QtQuick.Layouts 1.15
import org.zeq.lumorana 2.21 as Lumo
import "pages"

// The gallery as an application: the global drawer lists every area, each area is one route
// of the page router, the context drawer holds the current page's contextual actions.
//
// Adding a page: put the file in pages/ and gallery.qrc, add one entry to `areas` and one
// PageRoute with the same name to the router below. The drawer, the home page and the
// screenshots pick it up from there.
Lumo.ApplicationWindow {
    id: window

    // Every area of the gallery: route name, title, icon and a line about it.
    readonly property var areas: [
        { name: "shell", title: qsTr("Application shell"), icon: "qrc:/gallery/icons/window.svg", subtitle: qsTr("Drawers, headers, navigation, notifications") },
        { name: "theme", title: qsTr("Theme colours"), icon: "configure", subtitle: qsTr("Colour sets, overrides, inheritance") },
        { name: "units", title: qsTr("Units"), icon: "qrc:/gallery/icons/measure.svg", subtitle: qsTr("Grid unit, spacings, icon sizes, durations") },
        { name: "shadows", title: qsTr("Shadowed rectangles"), icon: "document-new", subtitle: qsTr("Corners, borders, shadows, textures") },
        { name: "icons", title: qsTr("Icons"), icon: "favorite", subtitle: qsTr("Theme names, files, recolouring") },
        { name: "palettes", title: qsTr("Image palettes"), icon: "view-visible", subtitle: qsTr("Colours taken from pictures") },
        { name: "colors", title: qsTr("Colour utilities"), icon: "edit-copy", subtitle: qsTr("Blending, tinting, adjusting") },
        { name: "avatars", title: qsTr("Avatars"), icon: "user", subtitle: qsTr("Pictures, initials and name colours") },
        { name: "components", title: qsTr("Components"), icon: "qrc:/gallery/icons/view-grid.svg", subtitle: qsTr("Cards, messages, chips, fields") },
        { name: "toolbar", title: qsTr("Toolbars"), icon: "overflow-menu", subtitle: qsTr("Actions that fold into a menu") },
        { name: "wheel", title: qsTr("Wheel scrolling"), icon: "qrc:/gallery/icons/input-mouse.svg", subtitle: qsTr("Step scrolling and keys") },
        { name: "mnemonics", title: qsTr("Mnemonics"), icon: "qrc:/gallery/icons/input-keyboard.svg", subtitle: qsTr("Alt shortcuts picked by weight") },
        { name: "forms", title: qsTr("Forms and size groups"), icon: "qrc:/gallery/icons/document-edit.svg", subtitle: qsTr("Labelled fields, equal widths") },
        { name: "list", title: qsTr("Recycled list"), icon: "qrc:/gallery/icons/view-list.svg", subtitle: qsTr("Ten thousand rows, few delegates") },
        { name: "pool", title: qsTr("Page pool"), icon: "qrc:/gallery/icons/document-multiple.svg", subtitle: qsTr("Pages loaded once and kept") },
        { name: "overlays", title: qsTr("Sheets"), icon: "qrc:/gallery/icons/sheet.svg", subtitle: qsTr("Sheets from the bottom edge or centred") },
        { name: "dialogs", title: qsTr("Dialogs"), icon: "dialog-information", subtitle: qsTr("Prompts, menus, long content") },
        { name: "controls", title: qsTr("Controls"), icon: "edit-find", subtitle: qsTr("Fields with actions, chips, links, messages") },
        { name: "qtcontrols", title: qsTr("Qt Quick Controls"), icon: "configure", subtitle: qsTr("Every plain control as the Lumorana style draws it") },
        // Lists, cards and layouts.
        { name: "listitems", title: qsTr("List items"), icon: "qrc:/gallery/icons/view-list.svg", subtitle: qsTr("Rows with actions, check boxes, handles, headers") },
        { name: "cards", title: qsTr("Cards"), icon: "image-png", subtitle: qsTr("Card layouts, views, heroes") },
        // Navigation and ready-made pages.
        { name: "navigation", title: qsTr("Navigation"), icon: "go-next", subtitle: qsTr("Swipe pages, tab bars, page-pool actions") },
        { name: "about", title: qsTr("About page"), icon: "help-about", subtitle: qsTr("The gallery's own about page") },
        { name: "settings", title: qsTr("Settings window"), icon: "configure", subtitle: qsTr("Categories beside or before their pages") }
    ]
    // The screenshot mode draws every page at a phone width and at a desktop width, and the
    // shell with its drawer open and a notification up.
    readonly property var widths: ({ phone: 360, desktop: 1280 })
    readonly property var pageNames: {
        const names = []
        for (const page of ["home"].concat(areas.map(function(area) { return area.name }))) {
            names.push(page + "-phone", page + "-desktop")
        }
        return names.concat(["drawer-phone", "notification-phone"])
    }
    // The smallest side of a touch area the style offers in tablet mode; the screenshot checks
    // measure interactive items against it.
    readonly property real minimumTouchTarget: Lumo.Units.gridUnit * 2.75
    property string currentArea: ""
    property bool __openDrawer: false
    property string __pendingPage: ""

    title: qsTr("Lumorana Gallery")
    width: Lumo.Units.gridUnit * 56
    height: Lumo.Units.gridUnit * 36
    minimumWidth: Lumo.Units.gridUnit * 18
    minimumHeight: Lumo.Units.gridUnit * 18
    visible: true

    pageStack.defaultColumnWidth: Lumo.Units.gridUnit * 16

    globalDrawer: Lumo.GlobalDrawer {
        title: qsTr("Gallery")
        titleIcon: "favorite"
        collapsible: true
        actions: drawerActions.actions
        footer: Lumo.Label {
            Layout.margins: Lumo.Units.largeSpacing
            text: qsTr("One page per area of the module")
            font: Lumo.Theme.smallFont
            opacity: 0.7
            elide: Text.ElideRight
        }
    }
    contextDrawer: Lumo.ContextDrawer {}

    Connections {
        target: window.globalDrawer
        // The docked drawer first closes as the window narrows; it opens again as a modal one.
        function onModalChanged() {
            if (window.__openDrawer && window.globalDrawer.modal && !window.globalDrawer.visible) {
                Qt.callLater(window.globalDrawer.open)
            }
        }
        function onClosed() {
            if (window.__openDrawer && window.globalDrawer.modal) {
                Qt.callLater(window.globalDrawer.open)
            }
        }
    }

    // One drawer entry per area, made from the list above.
    Instantiator {
        id: drawerActions
        property var actions: []
        model: [{ name: "home", title: qsTr("Overview"), icon: "qrc:/gallery/icons/go-home.svg" }].concat(window.areas)
        delegate: Lumo.Action {
            text: modelData.title
            icon.name: window.iconName(modelData.icon)
            icon.source: window.iconSource(modelData.icon)
            checkable: true
            checked: (window.currentArea === "" ? "home" : window.currentArea) === modelData.name
            onTriggered: window.showArea(modelData.name)
        }
        onObjectAdded: (index, object) => {
            const list = actions.slice()
            list.splice(index, 0, object)
            actions = list
        }
        onObjectRemoved: (index, object) => actions = actions.filter(function(action) { return action !== object })
    }

    // An area's icon is a theme name or, for the gallery's own icons, a URL.
    function iconName(icon) {
        return icon.indexOf(":") < 0 ? icon : ""
    }
    function iconSource(icon) {
        return icon.indexOf(":") < 0 ? "" : icon
    }

    // Opens an area: over the overview on a narrow window, whose overview lists the areas; alone
    // beside a docked drawer, which lists them there.
    function showArea(name) {
        const route = name === "home" || wideScreen ? [name] : ["home", name]
        currentArea = name === "home" ? "" : name
        router.navigateToRoute(route)
        return router.routeActive(route)
    }

    // Shows a page for the screenshot mode: "<area>-phone" or "<area>-desktop", and the shell
    // states "drawer-phone" and "notification-phone". The window takes its new width first and
    // the page follows once it has: headers built for the old width are not torn down while
    // they are still making their buttons.
    function showPage(name) {
        const dash = name.lastIndexOf("-")
        const wanted = widths[name.substring(dash + 1)] || widths.desktop
        height = Lumo.Units.gridUnit * 36
        if (width !== wanted) {
            __pendingPage = name
            width = wanted
            return true
        }
        return __showPage(name)
    }
    onWidthChanged: {
        if (__pendingPage.length > 0) {
            const name = __pendingPage
            // After everything that follows the width, the wide-screen rule included.
            Qt.callLater(function() {
                __pendingPage = ""
                __showPage(name)
            })
        }
    }
    function __showPage(name) {
        const area = name.substring(0, name.lastIndexOf("-"))
        hidePassiveNotification()
        globalDrawer.resetMenu()
        if (globalDrawer.modal) {
            globalDrawer.close()
        }
        contextDrawer.close()
        if (area === "drawer") {
            showArea("home")
            // The drawer is modal, and so can open, once the window has become narrow.
            __openDrawer = true
            if (globalDrawer.modal) {
                globalDrawer.open()
            }
            return true
        }
        __openDrawer = false
        if (area === "notification") {
            showArea("shell")
            showPassiveNotification(qsTr("Message archived"), "long", qsTr("Undo"), function() {})
            return true
        }
        const shown = showArea(area)
        pageStack.currentIndex = pageStack.depth - 1
        return shown
    }

    // Puts the whole gallery in the named colour scheme for the screenshot mode; false when the
    // style has no such scheme.
    function applyColorScheme(name) {
        const schemes = { light: Lumo.Appearance.Light, dark: Lumo.Appearance.Dark }
        if (schemes[name] === undefined) {
            return false
        }
        Lumo.Appearance.colorScheme = schemes[name]
        return true
    }

    // A page may take time for pictures or palettes; it says so through a "ready" property.
    function currentPageReady() {
        const page = pageStack.lastItem
        return __pendingPage.length === 0 && page !== null && (page.ready === undefined || page.ready === true)
            && !pageStack.columnView.moving && (globalDrawer.position === 0 || globalDrawer.position === 1)
    }

    // The window height that shows the whole of every visible page, scrolled content
    // included, up to a limit for endless lists.
    function fullHeight() {
        let content = 0
        const pages = pageStack.visibleItems
        for (let i = 0; i < pages.length; ++i) {
            const page = pages[i]
            const flick = __flickableOf(page)
            const header = page.header && page.header.visible ? page.header.height : 0
            const body = flick ? flick.contentHeight + (page.height - header - flick.height) : page.implicitHeight
            content = Math.max(content, header + body)
        }
        const chrome = height - pageStack.columnView.height
        return Math.min(Math.max(height, Math.ceil(content + chrome)), Lumo.Units.gridUnit * 200)
    }
    // The visible pages whose content is wider than the page: on a phone that content is cut off
    // at the right edge, as nothing scrolls sideways there.
    function overflowingPages() {
        const found = []
        const pages = pageStack.visibleItems
        for (let i = 0; i < pages.length; ++i) {
            const page = pages[i]
            const flick = __flickableOf(page)
            if (!flick) {
                continue
            }
            // What a user can reach: sideways too where the page scrolls sideways.
            const sideways = flick.flickableDirection === Flickable.AutoFlickDirection
                || (flick.flickableDirection & Flickable.HorizontalFlick) !== 0
            const reach = sideways ? Math.max(flick.width, flick.contentWidth) : flick.width
            const right = __rightEdge(flick.contentItem, flick.contentItem)
            if (right > reach + 1) {
                found.push(qsTr("%1: content %2 px wide in %3 px").arg(page.title).arg(Math.ceil(right)).arg(Math.floor(reach)))
            }
        }
        return found
    }
    // The right edge of what is drawn of item's children, in base's coordinates. Clipped items and
    // views that scroll on their own show their overflow as intended, so only their own box counts.
    function __rightEdge(item, base) {
        let right = 0
        for (let i = 0; i < item.children.length; ++i) {
            const child = item.children[i]
            if (!child.visible || child.width <= 0 || child.opacity === 0) {
                continue
            }
            right = Math.max(right, child.mapToItem(base, child.width, 0).x)
            if (!child.clip && !(child instanceof Flickable)) {
                right = Math.max(right, __rightEdge(child, base))
            }
        }
        return right
    }
    // The page's own flickable where it names one, else the first one inside it.
    function __flickableOf(page) {
        return page.flickable !== undefined && page.flickable ? page.flickable : __findFlickable(page)
    }
    function __findFlickable(item) {
        for (let i = 0; i < item.children.length; ++i) {
            const child = item.children[i]
            if (child instanceof Flickable) {
                return child
            }
            const found = __findFlickable(child)
            if (found) {
                return found
            }
        }
        return null
    }

    Lumo.PageRouter {
        id: router
        pageStack: window.pageStack.columnView
        initialRoute: "home"

        Lumo.PageRoute { name: "home"; Component { HomePage {} } }
        Lumo.PageRoute { name: "shell"; Component { ShellPage {} } }
        Lumo.PageRoute { name: "theme"; Component { ThemePage {} } }
        Lumo.PageRoute { name: "units"; Component { UnitsPage {} } }
        Lumo.PageRoute { name: "shadows"; Component { ShadowsPage {} } }
        Lumo.PageRoute { name: "icons"; Component { IconsPage {} } }
        Lumo.PageRoute { name: "palettes"; Component { PalettesPage {} } }
        Lumo.PageRoute { name: "colors"; Component { ColorsPage {} } }
        Lumo.PageRoute { name: "avatars"; Component { AvatarsPage {} } }
        Lumo.PageRoute { name: "components"; Component { ComponentsPage {} } }
        Lumo.PageRoute { name: "toolbar"; Component { ToolBarPage {} } }
        Lumo.PageRoute { name: "wheel"; Component { WheelPage {} } }
        Lumo.PageRoute { name: "mnemonics"; Component { MnemonicsPage {} } }
        Lumo.PageRoute { name: "forms"; Component { FormsPage {} } }
        Lumo.PageRoute { name: "list"; Component { ListPage {} } }
        // Pages of this route survive being popped and come back from the router's cache.
        Lumo.PageRoute { name: "pool"; cache: true; Component { PoolPage {} } }
        Lumo.PageRoute { name: "overlays"; Component { OverlaysPage {} } }
        Lumo.PageRoute { name: "dialogs"; Component { DialogsPage {} } }
        Lumo.PageRoute { name: "controls"; Component { ControlsPage {} } }
        Lumo.PageRoute { name: "qtcontrols"; Component { QtControlsPage {} } }
        // Lists, cards and layouts.
        Lumo.PageRoute { name: "listitems"; Component { ListItemsPage {} } }
        Lumo.PageRoute { name: "cards"; Component { CardsPage {} } }
        // Navigation and ready-made pages.
        Lumo.PageRoute { name: "navigation"; Component { NavigationPage {} } }
        Lumo.PageRoute { name: "about"; Component { AboutGalleryPage {} } }
        Lumo.PageRoute { name: "settings"; Component { SettingsWindowPage {} } }
    }
}

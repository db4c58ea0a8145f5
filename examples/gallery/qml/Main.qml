import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import org.zeq.lumorana 2.20 as Lumo
import "pages"

Lumo.ApplicationWindow {
    id: window

    // Every area of the gallery: route name, title, icon and a line about it.
    readonly property var areas: [
        { name: "theme", title: qsTr("Theme colours"), icon: "configure", subtitle: qsTr("Colour sets, overrides, inheritance") },
        { name: "units", title: qsTr("Units"), icon: "list-add", subtitle: qsTr("Grid unit, spacings, icon sizes, durations") },
        { name: "shadows", title: qsTr("Shadowed rectangles"), icon: "document-new", subtitle: qsTr("Corners, borders, shadows, textures") },
        { name: "icons", title: qsTr("Icons"), icon: "favorite", subtitle: qsTr("Theme names, files, recolouring") },
        { name: "palettes", title: qsTr("Image palettes"), icon: "view-visible", subtitle: qsTr("Colours taken from pictures") },
        { name: "colors", title: qsTr("Colour utilities"), icon: "edit-copy", subtitle: qsTr("Blending, tinting, adjusting") },
        { name: "avatars", title: qsTr("Avatars"), icon: "user", subtitle: qsTr("Pictures, initials and name colours") },
        { name: "components", title: qsTr("Components"), icon: "document-save", subtitle: qsTr("Cards, messages, chips, fields") },
        { name: "toolbar", title: qsTr("Toolbars"), icon: "overflow-menu", subtitle: qsTr("Actions that fold into a menu") },
        { name: "wheel", title: qsTr("Wheel scrolling"), icon: "go-next", subtitle: qsTr("Step scrolling and keys") },
        { name: "mnemonics", title: qsTr("Mnemonics"), icon: "edit-undo", subtitle: qsTr("Alt shortcuts picked by weight") },
        { name: "forms", title: qsTr("Forms and size groups"), icon: "mail-message", subtitle: qsTr("Labelled fields, equal widths") },
        { name: "list", title: qsTr("Recycled list"), icon: "help-about", subtitle: qsTr("Ten thousand rows, few delegates") },
        { name: "pool", title: qsTr("Page pool"), icon: "edit-delete", subtitle: qsTr("Pages loaded once and kept") },
        { name: "overlays", title: qsTr("Sheets"), icon: "document-new", subtitle: qsTr("Sheets from the bottom edge or centred") },
        { name: "dialogs", title: qsTr("Dialogs"), icon: "dialog-information", subtitle: qsTr("Prompts, menus, long content") },
        { name: "controls", title: qsTr("Controls"), icon: "edit-find", subtitle: qsTr("Fields with actions, chips, links, messages") },
        // Lists, cards and layouts.
        { name: "listitems", title: qsTr("List items"), icon: "mail-message", subtitle: qsTr("Rows with actions, check boxes, handles, headers") },
        { name: "cards", title: qsTr("Cards"), icon: "image-png", subtitle: qsTr("Card layouts, views, heroes") },
        // Navigation and ready-made pages.
        { name: "navigation", title: qsTr("Navigation"), icon: "go-next", subtitle: qsTr("Swipe pages, tab bars, page-pool actions") },
        { name: "about", title: qsTr("About page"), icon: "help-about", subtitle: qsTr("The gallery's own about page") },
        { name: "settings", title: qsTr("Settings window"), icon: "configure", subtitle: qsTr("Categories beside or before their pages") }
    ]
    // The screenshot mode also shows the toolbar page in a narrow window, where the title bar's
    // actions fold into its overflow menu.
    readonly property var pageNames: ["home"].concat(areas.map(function(area) { return area.name }), ["toolbar-narrow"],
                                                     ["listitems-narrow", "cards-narrow"])
    property string currentArea: ""

    title: qsTr("Lumorana Gallery")
    width: Lumo.Units.gridUnit * 56
    height: Lumo.Units.gridUnit * 36
    minimumWidth: Lumo.Units.gridUnit * 18
    minimumHeight: Lumo.Units.gridUnit * 18
    visible: true

    pageStack.defaultColumnWidth: Lumo.Units.gridUnit * 16

    // Shows one area beside the home page (the screenshot mode walks through all of them).
    function showPage(name) {
        const narrow = name.endsWith("-narrow")
        width = Lumo.Units.gridUnit * (narrow ? 19 : 56)
        const area = narrow ? name.slice(0, -"-narrow".length) : name
        const route = area === "home" ? ["home"] : ["home", area]
        currentArea = area === "home" ? "" : area
        router.navigateToRoute(route)
        // Slide the row so that the last page is in view, also when only the width changed.
        pageStack.currentIndex = 0
        pageStack.currentIndex = pageStack.depth - 1
        return router.routeActive(route)
    }

    // A page may take time for pictures or palettes; it says so through a "ready" property.
    function currentPageReady() {
        const page = pageStack.lastItem
        return page !== null && (page.ready === undefined || page.ready === true)
    }

    Lumo.PageRouter {
        id: router
        pageStack: window.pageStack.columnView
        initialRoute: "home"

        Lumo.PageRoute { name: "home"; Component { HomePage {} } }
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
        // Lists, cards and layouts.
        Lumo.PageRoute { name: "listitems"; Component { ListItemsPage {} } }
        Lumo.PageRoute { name: "cards"; Component { CardsPage {} } }
        // Navigation and ready-made pages.
        Lumo.PageRoute { name: "navigation"; Component { NavigationPage {} } }
        Lumo.PageRoute { name: "about"; Component { AboutGalleryPage {} } }
        Lumo.PageRoute { name: "settings"; Component { SettingsWindowPage {} } }
    }
}

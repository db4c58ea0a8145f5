// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
pragma Singleton
import QtQuick 2.15
import QtQuick.Window 2.15
import org.zeq.lumorana 2.20 as Lumo

// The colours the style derives from a theme, and the wide/narrow rule, in one place: every
// component reads them from here instead of mixing its own. Each function takes the attached
// Theme of the item asking, so a binding that calls one follows that theme's changes.
QtObject {
    // Share of the overlaid colour in each derived colour.
    readonly property real hoverAmount: 0.15
    readonly property real checkedAmount: 0.2
    readonly property real pressedAmount: 0.3
    readonly property real borderAmount: 0.15
    readonly property real strongBorderAmount: 0.3
    readonly property real separatorAmount: 0.2
    readonly property real strongSeparatorAmount: 0.35
    readonly property real messageAmount: 0.12

    // --- Design values: every component reads these instead of numbers of its own ---

    // Elevation: how far a surface stands above what it covers, told by one shadow per level.
    // Cards rest at 1, menus at 2, drawers and sheets at 3, dialogs at 4; a carried row at 3.
    readonly property int cardElevation: 1
    readonly property int menuElevation: 2
    readonly property int drawerElevation: 3
    readonly property int sheetElevation: 3
    readonly property int dialogElevation: 4
    readonly property var __shadows: [
        { size: 0, yOffset: 0, alpha: 0 },
        { size: Lumo.Units.largeSpacing, yOffset: 1, alpha: 0.18 },
        { size: Lumo.Units.largeSpacing * 1.5, yOffset: 2, alpha: 0.22 },
        { size: Lumo.Units.gridUnit, yOffset: 3, alpha: 0.26 },
        { size: Lumo.Units.gridUnit * 1.5, yOffset: 4, alpha: 0.3 }
    ]
    function __shadow(level) {
        return __shadows[Math.max(0, Math.min(__shadows.length - 1, level))]
    }
    function shadowSize(level) {
        return __shadow(level).size
    }
    function shadowYOffset(level) {
        return __shadow(level).yOffset
    }
    function shadowColor(level) {
        return Qt.rgba(0, 0, 0, __shadow(level).alpha)
    }

    // Corner radii: small for chips, menus and fields, medium for cards and buttons, large for
    // dialogs and sheets.
    readonly property real smallRadius: Lumo.Units.smallSpacing
    readonly property real mediumRadius: Lumo.Units.smallSpacing * 1.5
    readonly property real largeRadius: Lumo.Units.largeSpacing

    // The type scale: point sizes of headings 1 to 5 as shares of the body font.
    readonly property var headingScales: [1.8, 1.5, 1.3, 1.15, 1.0]

    // The smallest side of anything a finger taps in tablet mode; rows, buttons, chips and
    // their close glyphs, field icons and drawer rows offer at least this much touch area. On a
    // desktop they keep their compact size.
    readonly property real minimumTouchTarget: Lumo.Units.gridUnit * 2.75
    function touchSize(compact) {
        return Lumo.Settings.tabletMode ? Math.max(compact, minimumTouchTarget) : compact
    }

    // The least height of a list row: compact on a desktop, a finger's worth in tablet mode.
    readonly property real rowHeight: touchSize(Lumo.Units.gridUnit * 2)

    // Buttons show an edge against the surface they sit on, at 3:1 at least; a primary button
    // (a dialog's or a sheet's main action) is filled with the accent.
    readonly property real controlBorderAmount: 0.55
    function controlBorderColor(theme) {
        return mix(theme.backgroundColor, theme.textColor, controlBorderAmount)
    }
    function primaryBackground(theme) {
        return theme.highlightColor
    }
    function primaryText(theme) {
        return theme.highlightedTextColor
    }

    // Black or white, whichever reads better on the given fill (by relative luminance, where
    // both would read equally well at about 0.18).
    function textOn(fill) {
        function channel(value) {
            return value <= 0.03928 ? value / 12.92 : Math.pow((value + 0.055) / 1.055, 2.4)
        }
        const luminance = 0.2126 * channel(fill.r) + 0.7152 * channel(fill.g) + 0.0722 * channel(fill.b)
        return luminance > 0.18 ? "#000000" : "#ffffff"
    }

    // A window is wide when it has room for more than one column of content.
    readonly property real wideWidth: Lumo.Units.gridUnit * 40

    // The height a control's touch area reaches: finger-sized in tablet mode, compact on a desktop.
    readonly property real controlHeight: Lumo.Settings.tabletMode ? Lumo.Units.gridUnit * 2.75 : Lumo.Units.gridUnit * 1.75
    // Corner radius of framed controls (buttons, fields, menus).
    readonly property real controlRadius: Lumo.Units.smallSpacing

    // Whether an action is shown: one without a visible property of its own counts as shown.
    function isShown(action) {
        return action !== null && action !== undefined && action.visible !== false
    }
    // The shown actions of a list (none for no list), in their order.
    function shownActions(actions) {
        const shown = []
        for (let i = 0; actions && i < actions.length; ++i) {
            if (isShown(actions[i])) {
                shown.push(actions[i])
            }
        }
        return shown
    }

    // base with over laid on it at the given share (0: base, 1: over), opaque when base is.
    function mix(base, over, amount) {
        return Qt.tint(base, Qt.rgba(over.r, over.g, over.b, amount))
    }

    function hoverBackground(theme) {
        return mix(theme.backgroundColor, theme.hoverColor, hoverAmount)
    }
    function checkedBackground(theme) {
        return mix(theme.backgroundColor, theme.highlightColor, checkedAmount)
    }
    function pressedBackground(theme) {
        return mix(theme.backgroundColor, theme.highlightColor, pressedAmount)
    }
    // The background of a control in its current state: pressed over checked over hovered.
    function stateBackground(theme, pressed, checked, hovered) {
        return pressed ? pressedBackground(theme)
             : checked ? checkedBackground(theme)
             : hovered ? hoverBackground(theme)
             : theme.backgroundColor
    }
    // Text that says less than the body beside it (subtitles, explanations) but is not disabled:
    // lighter than the body, still 4.5:1 against the background.
    readonly property real secondaryTextAmount: 0.3
    function secondaryTextColor(theme) {
        return mix(theme.textColor, theme.backgroundColor, secondaryTextAmount)
    }
    // Text in the accent (a checked tab's label): the accent drawn towards the text colour, so
    // that it still holds 4.5:1 on the surface while it reads as the accent.
    readonly property real accentTextAmount: 0.3
    function accentTextColor(theme) {
        return mix(theme.highlightColor, theme.textColor, accentTextAmount)
    }
    function borderColor(theme) {
        return mix(theme.backgroundColor, theme.textColor, borderAmount)
    }
    function strongBorderColor(theme) {
        return mix(theme.backgroundColor, theme.textColor, strongBorderAmount)
    }
    function separatorColor(theme, strong) {
        return mix(theme.backgroundColor, theme.textColor, strong ? strongSeparatorAmount : separatorAmount)
    }
    // The faint background of a message or badge in the given tone.
    function toneBackground(theme, tone) {
        return mix(theme.backgroundColor, tone, messageAmount)
    }
    // Dims what lies under a modal popup.
    function dimColor(theme) {
        return Qt.rgba(0, 0, 0, 0.4)
    }

    // Tells the drawer a header button opens whether that button is shown: while one is, the
    // drawer needs no handle floating over the content. The button keeps the drawer it marked in
    // its __markedDrawer, so a button that now opens another drawer, or none, unmarks the old one.
    function markHeaderOpener(button, drawer, shown) {
        function set(target, on) {
            if (target && target.__headerOpeners !== undefined) {
                const others = target.__headerOpeners.filter(function(other) { return other !== button })
                if (on || others.length !== target.__headerOpeners.length) {
                    target.__headerOpeners = on ? others.concat([button]) : others
                }
            }
        }
        if (button.__markedDrawer && button.__markedDrawer !== drawer) {
            set(button.__markedDrawer, false)
        }
        set(drawer, shown)
        button.__markedDrawer = shown ? drawer : null
    }

    // The window's own wideScreen when it has one (an application window), else its width.
    function isWide(window) {
        if (!window) {
            return false
        }
        if (window.wideScreen !== undefined) {
            return window.wideScreen
        }
        return window.width > wideWidth
    }

    // --- Application shell ---
    // The Qt Quick Controls palette of a theme: the attached Theme's own palette (text on window,
    // base and button backgrounds, highlight, links). Every shell file sets `palette` from here,
    // so controls inside a window, a page or a drawer read the same roles.
    function palette(theme) {
        return theme.palette
    }
    // The application window or application item that item lives in, or null: its nearest
    // ancestor that is one, else the window showing it when that is one.
    function applicationOf(item) {
        for (let candidate = item; candidate; candidate = candidate.parent) {
            if (candidate.__lumoApplication === true) {
                return candidate
            }
        }
        const window = item && item.Window ? item.Window.window : null
        return window && window.__lumoApplication === true ? window : null
    }
    // A URL as the file that set it on item meant it. Qt 5 resolves a URL when it is set; Qt 6
    // leaves that to whoever loads it, relative to the loader's own file (a component's inner
    // Image would look beside the component). Qt 5's resolvedUrl takes no item and says undefined.
    function resolvedUrl(url, item) {
        const resolved = Qt.resolvedUrl(url.toString(), item)
        return resolved === undefined ? url : resolved
    }
}

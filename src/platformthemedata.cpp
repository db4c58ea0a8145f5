// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#include "platformthemedata.h"
#include "platformtheme_p.h"
#include "platformthemeevents.h"

#include <QCoreApplication>
#include <QSet>

namespace Lumorana
{
namespace
{
// Notifications in progress on this thread, and the themes destroyed during them.
thread_local int notifyDepth = 0;
thread_local QSet<const PlatformTheme *> destroyedWhileNotifying;

// The palette roles each theme colour stands for; roles without an entry leave the palette alone.
struct PaletteMapping {
    PlatformThemeData::ColorRole role;
    std::initializer_list<QPalette::ColorRole> paletteRoles;
};

const PaletteMapping paletteMappings[] = {
    {PlatformThemeData::TextColor, {QPalette::Text, QPalette::WindowText, QPalette::ButtonText}},
    // Qt 6's fields draw their placeholders in this role; the disabled colour is made to read.
    {PlatformThemeData::DisabledTextColor, {QPalette::PlaceholderText}},
    {PlatformThemeData::HighlightedTextColor, {QPalette::HighlightedText}},
    {PlatformThemeData::LinkColor, {QPalette::Link}},
    {PlatformThemeData::VisitedLinkColor, {QPalette::LinkVisited}},
    {PlatformThemeData::BackgroundColor, {QPalette::Window, QPalette::Base, QPalette::Button}},
    {PlatformThemeData::AlternateBackgroundColor, {QPalette::AlternateBase}},
    {PlatformThemeData::HighlightColor, {QPalette::Highlight}},
};
}

PlatformThemeData::PlatformThemeData() = default;

PlatformThemeData::~PlatformThemeData() = default;

void PlatformThemeData::applyToPalette(QPalette &palette, ColorRole role, const QColor &color)
{
    for (const PaletteMapping &mapping : paletteMappings) {
        if (mapping.role == role) {
            // One brush shared by every entry it goes to: each brush made is an allocation.
            const QBrush brush(color);
            for (QPalette::ColorRole paletteRole : mapping.paletteRoles) {
                palette.setBrush(QPalette::All, paletteRole, brush);
            }
            return;
        }
    }
}

template<typename Event, typename T>
void PlatformThemeData::notifyWatchers(PlatformTheme *sender, const T &oldValue, const T &newValue)
{
    // A watcher's handlers may run QML that destroys other watchers or drops this record. The
    // watchers at the start are told (a shared copy, detached only if the list changes meanwhile),
    // except those destroyed on the way.
    if (watchers.isEmpty()) {
        return;
    }
    const auto keepAlive = shared_from_this();
    const QVector<PlatformTheme *> targets = watchers.m_slots;
    const ThemeLoopGuard loop;
    constexpr int ahead = 8;
    for (int i = 0; i < targets.size(); ++i) {
        if (i + ahead < targets.size()) {
            PlatformTheme *later = targets.at(i + ahead);
            if (later && !loop.isDestroyed(later)) {
                PlatformThemePrivate::prefetch(later);
            }
        }
        PlatformTheme *watcher = targets.at(i);
        if (!watcher || loop.isDestroyed(watcher)) {
            continue;
        }
        Event event(sender, oldValue, newValue);
        QCoreApplication::sendEvent(watcher, &event);
    }
}

ThemeLoopGuard::ThemeLoopGuard()
{
    ++notifyDepth;
}

ThemeLoopGuard::~ThemeLoopGuard()
{
    if (--notifyDepth == 0 && !destroyedWhileNotifying.isEmpty()) {
        destroyedWhileNotifying.clear();
    }
}

bool ThemeLoopGuard::isDestroyed(const PlatformTheme *theme) const
{
    return !destroyedWhileNotifying.isEmpty() && destroyedWhileNotifying.contains(theme);
}

void noteThemeDestroyed(const PlatformTheme *theme)
{
    if (notifyDepth > 0) {
        destroyedWhileNotifying.insert(theme);
    }
}

void noteThemeCreated(const PlatformTheme *theme)
{
    if (!destroyedWhileNotifying.isEmpty()) {
        destroyedWhileNotifying.remove(theme);
    }
}

void PlatformThemeData::setColorSet(PlatformTheme *sender, PlatformTheme::ColorSet set)
{
    if (sender != owner || colorSet == set) {
        return;
    }
    const auto old = PlatformTheme::ColorSet(colorSet);
    colorSet = set;
    notifyWatchers<PlatformThemeEvents::ColorSetChangedEvent>(sender, old, set);
}

void PlatformThemeData::setColorGroup(PlatformTheme *sender, PlatformTheme::ColorGroup group)
{
    if (sender != owner || colorGroup == group) {
        return;
    }
    const auto old = PlatformTheme::ColorGroup(colorGroup);
    colorGroup = group;
    palette.setCurrentColorGroup(QPalette::ColorGroup(group));
    notifyWatchers<PlatformThemeEvents::ColorGroupChangedEvent>(sender, old, group);
}

void PlatformThemeData::setColor(PlatformTheme *sender, ColorRole role, const QColor &color)
{
    if (sender != owner || role < 0 || role >= ColorRoleCount || colors[role] == color) {
        return;
    }
    const QColor old = colors[role];
    colors[role] = color;
    // The mapped palette roles of different colour roles never overlap, so updating the changed
    // role's entries gives the same palette as rebuilding it from all twenty colours.
    if (m_inColorRun && watchers.isEmpty()) {
        m_deferredPaletteRoles |= 1u << role;
    } else {
        updateDeferredPalette();
        applyToPalette(palette, role, color);
    }
    notifyWatchers<PlatformThemeEvents::ColorChangedEvent>(sender, old, color);
}

void PlatformThemeData::setDefaultFont(PlatformTheme *sender, const QFont &font)
{
    setFont(sender, &PlatformThemeData::defaultFont, font);
}

void PlatformThemeData::setSmallFont(PlatformTheme *sender, const QFont &font)
{
    setFont(sender, &PlatformThemeData::smallFont, font);
}

void PlatformThemeData::setFont(PlatformTheme *sender, QFont PlatformThemeData::*member, const QFont &font)
{
    if (sender != owner || this->*member == font) {
        return;
    }
    const QFont old = this->*member;
    this->*member = font;
    notifyWatchers<PlatformThemeEvents::FontChangedEvent>(sender, old, font);
}

void PlatformThemeData::beginColorRun()
{
    m_inColorRun = true;
}

void PlatformThemeData::endColorRun()
{
    m_inColorRun = false;
    updateDeferredPalette();
}

bool PlatformThemeData::fillUnwatched(PlatformTheme *sender, const std::array<QColor, ColorRoleCount> &colors, quint32 roles,
                                      const QFont &defaultFont, const QFont &smallFont)
{
    if (sender != owner || !watchers.isEmpty()) {
        return false;
    }
    quint32 changed = 0;
    for (int role = 0; role < ColorRoleCount; ++role) {
        // A record just made holds invalid colours, which no comparison is needed to tell apart.
        const QColor &current = this->colors[role];
        if ((roles & (1u << role)) && ((!current.isValid() && colors[role].isValid()) || current != colors[role])) {
            this->colors[role] = colors[role];
            changed |= 1u << role;
        }
    }
    m_deferredPaletteRoles |= changed;
    if (!m_inColorRun) {
        updateDeferredPalette();
    }
    // Unwatched: nobody is told, so equal fonts need no comparison first.
    this->defaultFont = defaultFont;
    this->smallFont = smallFont;
    return true;
}

void PlatformThemeData::updateDeferredPalette()
{
    if (!m_deferredPaletteRoles) {
        return;
    }
    const quint32 roles = m_deferredPaletteRoles;
    m_deferredPaletteRoles = 0;

    // The last run's palette before and after, per thread: records filled from one definition
    // start from the same palette and get the same colours.
    struct Run {
        QPalette before;
        quint32 roles = 0;
        std::array<QColor, ColorRoleCount> colors;
        QPalette after;
    };
    thread_local Run last;
    auto sameStart = [this](const QPalette &other) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
        const bool sameMask = palette.resolveMask() == other.resolveMask();
#else
        const bool sameMask = palette.resolve() == other.resolve();
#endif
        return palette.isCopyOf(other) && sameMask && palette.currentColorGroup() == other.currentColorGroup();
    };
    bool same = last.roles == roles && sameStart(last.before);
    for (int role = 0; same && role < ColorRoleCount; ++role) {
        if (roles & (1u << role)) {
            same = last.colors[role] == colors[role];
        }
    }
    if (same) {
        palette = last.after;
        return;
    }
    last.before = palette;
    last.roles = roles;
    for (int role = 0; role < ColorRoleCount; ++role) {
        if (roles & (1u << role)) {
            applyToPalette(palette, ColorRole(role), colors[role]);
            last.colors[role] = colors[role];
        }
    }
    last.after = palette;
}

void PlatformThemeData::addWatcher(PlatformTheme *theme)
{
    if (!theme) {
        return;
    }
    QVector<PlatformTheme *> &entries = watchers.m_slots;
    int &slot = PlatformThemePrivate::get(theme)->watcherSlot;
    if (slot >= 0 && slot < entries.size() && entries.at(slot) == theme) {
        return;
    }
    slot = entries.size();
    entries.append(theme);
    ++watchers.m_live;
}

void PlatformThemeData::removeWatcher(PlatformTheme *theme)
{
    if (!theme) {
        return;
    }
    QVector<PlatformTheme *> &entries = watchers.m_slots;
    int &slot = PlatformThemePrivate::get(theme)->watcherSlot;
    // The hint names a slot of the record the theme watches; any other record searches.
    int index = slot >= 0 && slot < entries.size() && entries.at(slot) == theme ? slot : entries.indexOf(theme);
    if (index < 0) {
        return;
    }
    if (index == slot) {
        slot = -1;
    }
    entries[index] = nullptr;
    --watchers.m_live;
    // Trailing holes go at once; the others once they outnumber the watchers.
    while (!entries.isEmpty() && !entries.constLast()) {
        entries.removeLast();
    }
    if (entries.size() > 16 && entries.size() > 2 * watchers.m_live) {
        compactWatchers();
    }
}

void PlatformThemeData::compactWatchers()
{
    QVector<PlatformTheme *> &entries = watchers.m_slots;
    int live = 0;
    for (int i = 0; i < entries.size(); ++i) {
        PlatformTheme *theme = entries.at(i);
        if (!theme) {
            continue;
        }
        int &slot = PlatformThemePrivate::get(theme)->watcherSlot;
        if (slot == i) {
            slot = live;
        }
        entries[live++] = theme;
    }
    entries.resize(live);
}
}

// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#ifndef LUMORANA_PLATFORMTHEMEDATA_H
#define LUMORANA_PLATFORMTHEMEDATA_H

#include "lumorana_export.h"
#include "platformtheme.h"

#include <QColor>
#include <QFont>
#include <QObject>
#include <QPalette>
#include <QPointer>
#include <QVector>

#include <array>
#include <cstddef>
#include <iterator>
#include <memory>

namespace Lumorana
{
/**
 * The colours and fonts that a theme and the inheriting themes below it share. Held by shared
 * ownership among those themes; only the theme that created it (the owner) changes it, and every
 * change is sent as an event to each watcher.
 */
class LUMORANA_EXPORT PlatformThemeData : public QObject, public std::enable_shared_from_this<PlatformThemeData>
{
    Q_OBJECT

public:
    enum ColorRole {
        TextColor,
        DisabledTextColor,
        HighlightedTextColor,
        ActiveTextColor,
        LinkColor,
        VisitedLinkColor,
        NegativeTextColor,
        NeutralTextColor,
        PositiveTextColor,
        BackgroundColor,
        AlternateBackgroundColor,
        HighlightColor,
        ActiveBackgroundColor,
        LinkBackgroundColor,
        VisitedLinkBackgroundColor,
        NegativeBackgroundColor,
        NeutralBackgroundColor,
        PositiveBackgroundColor,
        FocusColor,
        HoverColor,
        ColorRoleCount,
    };

    PlatformThemeData();
    ~PlatformThemeData() override;

    // Null once the owning theme is gone; the record then cannot change any more.
    QPointer<PlatformTheme> owner;
    int colorSet = PlatformTheme::Window;
    int colorGroup = PlatformTheme::Normal;
    std::array<QColor, ColorRoleCount> colors;
    QFont defaultFont;
    QFont smallFont;
    QPalette palette;
    /**
     * The themes that use the record, in the order they started to; each at most once. Read-only
     * outside the record. A theme that stops watching leaves a hole that is closed later in one
     * pass, so that thousands of themes leaving a record cost no shift of the entries behind each.
     */
    class LUMORANA_EXPORT WatcherList
    {
    public:
        class const_iterator
        {
        public:
            using iterator_category = std::forward_iterator_tag;
            using value_type = PlatformTheme *;
            using difference_type = std::ptrdiff_t;
            using pointer = PlatformTheme *const *;
            using reference = PlatformTheme *const &;

            const_iterator(PlatformTheme *const *at, PlatformTheme *const *end)
                : m_at(at)
                , m_end(end)
            {
                skipHoles();
            }
            reference operator*() const
            {
                return *m_at;
            }
            const_iterator &operator++()
            {
                ++m_at;
                skipHoles();
                return *this;
            }
            bool operator==(const const_iterator &other) const
            {
                return m_at == other.m_at;
            }
            bool operator!=(const const_iterator &other) const
            {
                return m_at != other.m_at;
            }

        private:
            void skipHoles()
            {
                while (m_at != m_end && !*m_at) {
                    ++m_at;
                }
            }
            PlatformTheme *const *m_at;
            PlatformTheme *const *m_end;
        };

        int size() const
        {
            return m_live;
        }
        bool isEmpty() const
        {
            return m_live == 0;
        }
        bool contains(const PlatformTheme *theme) const
        {
            return theme && m_slots.contains(const_cast<PlatformTheme *>(theme));
        }
        const_iterator begin() const
        {
            return const_iterator(m_slots.constData(), m_slots.constData() + m_slots.size());
        }
        const_iterator end() const
        {
            return const_iterator(m_slots.constData() + m_slots.size(), m_slots.constData() + m_slots.size());
        }
        QVector<PlatformTheme *> toVector() const
        {
            QVector<PlatformTheme *> themes;
            themes.reserve(m_live);
            for (PlatformTheme *theme : *this) {
                themes.append(theme);
            }
            return themes;
        }
        bool operator==(const QVector<PlatformTheme *> &other) const
        {
            return toVector() == other;
        }
        bool operator!=(const QVector<PlatformTheme *> &other) const
        {
            return !(*this == other);
        }

    private:
        friend class PlatformThemeData;
        // Null entries are holes left by themes that stopped watching.
        QVector<PlatformTheme *> m_slots;
        int m_live = 0;
    };
    WatcherList watchers;

    // Each takes effect only when sender is the owner and the value differs; watchers are told.
    void setColorSet(PlatformTheme *sender, PlatformTheme::ColorSet set);
    void setColorGroup(PlatformTheme *sender, PlatformTheme::ColorGroup group);
    void setColor(PlatformTheme *sender, ColorRole role, const QColor &color);
    void setDefaultFont(PlatformTheme *sender, const QFont &font);
    void setSmallFont(PlatformTheme *sender, const QFont &font);

    void addWatcher(PlatformTheme *theme);
    void removeWatcher(PlatformTheme *theme);

    /**
     * Brackets a run of colour changes by the owner. While no theme watches the record nothing
     * can look at its palette between two of them, so the palette is brought up to date once at
     * the end, shared with the last record that got the same colours over the same palette.
     * Filling a record made for a theme that lost its owner then costs no palette of its own.
     */
    void beginColorRun();
    void endColorRun();

    /**
     * Takes the colours of the roles set in roles, and the fonts, from the owner while no theme
     * watches the record: nothing can then look at it between two of them, so they go in at once
     * and no event is due. Returns false, taking nothing, when a theme watches or sender is not
     * the owner.
     */
    bool fillUnwatched(PlatformTheme *sender, const std::array<QColor, ColorRoleCount> &colors, quint32 roles,
                       const QFont &defaultFont, const QFont &smallFont);

    // Writes color into the palette roles that role maps to (not every role has one).
    static void applyToPalette(QPalette &palette, ColorRole role, const QColor &color);

private:
    void setFont(PlatformTheme *sender, QFont PlatformThemeData::*member, const QFont &font);
    template<typename Event, typename T>
    void notifyWatchers(PlatformTheme *sender, const T &oldValue, const T &newValue);
    void compactWatchers();
    void updateDeferredPalette();

    // The colour roles changed in the current run whose palette entries are still to be written.
    quint32 m_deferredPaletteRoles = 0;
    bool m_inColorRun = false;
};
}

#endif

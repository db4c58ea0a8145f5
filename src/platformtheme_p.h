// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#ifndef LUMORANA_PLATFORMTHEME_P_H
#define LUMORANA_PLATFORMTHEME_P_H

#include "platformtheme.h"
#include "platformthemedata.h"

#include <QColor>
#include <QMetaObject>
#include <QVarLengthArray>

#include <memory>
#include <unordered_map>
#include <vector>

class QQuickItem;

namespace Lumorana
{
class PlatformThemePrivate
{
public:
    using ColorRole = PlatformThemeData::ColorRole;

    enum Flag : quint16 {
        InheritFlag = 1 << 0,
        SupportsIconColoringFlag = 1 << 1,
        ColorsChangedPendingFlag = 1 << 2,
        RefreshPendingFlag = 1 << 3,
    };
    static constexpr int ColorSetShift = 4;
    static constexpr int ColorGroupShift = 8;
    static constexpr quint16 FieldMask = 0xF;

    // The work a theme defers to the next event-loop turn.
    enum class Deferred : quint8 {
        RefreshDescendants,
        ColorSignals,
    };

    explicit PlatformThemePrivate(PlatformTheme *theme)
        : q(theme)
    {
    }

    static PlatformThemePrivate *get(PlatformTheme *theme)
    {
        return theme->d.get();
    }

    // Loops that visit thousands of themes ask for a later theme's state ahead of time: each
    // visit otherwise waits on memory, twice per theme (its object data and this record).
    static void prefetch(PlatformTheme *theme)
    {
#if defined(__GNUC__)
        __builtin_prefetch(theme->d.get());
        __builtin_prefetch(theme->d_ptr.data());
#else
        Q_UNUSED(theme);
#endif
    }

    bool testFlag(Flag flag) const
    {
        return flags & flag;
    }
    void setFlag(Flag flag, bool on)
    {
        flags = on ? (flags | flag) : (flags & ~flag);
    }
    int field(int shift) const
    {
        return (flags >> shift) & FieldMask;
    }
    void setField(int shift, int value)
    {
        flags = quint16((flags & ~(FieldMask << shift)) | ((value & FieldMask) << shift));
    }

    bool ownsData() const
    {
        return data && data->owner == q;
    }

    QColor color(ColorRole role) const;
    // Set from QML on this theme, or an accent set on an ancestor (see inheritedColors).
    bool hasCustomColor(ColorRole role) const
    {
        return (customColors && customColors->count(role)) || (inheritedColors && inheritedColors->count(role));
    }
    void setStyleColor(ColorRole role, const QColor &color)
    {
        // What QML set wins over what the style says.
        if (hasCustomColor(role)) {
            return;
        }
        if (data) {
            data->setColor(q, role, color);
        }
    }
    void setCustomColor(ColorRole role, const QColor &color);

    void resolveData();
    // Watches the parent changes of chain, the unthemed items between the attachee and its
    // nearest themed ancestor, nearest first.
    void watchUnthemedAncestors(const QVarLengthArray<QQuickItem *, 4> &chain);
    QMetaObject::Connection connectToResolve(QQuickItem *item, int signalIndex);
    void refreshDescendants();
    static void refreshBelow(QObject *object);
    void scheduleColorsChanged();
    void emitColorSignals();
    void defer(Deferred work);
    void runDeferred(Deferred work);
    void adoptData(const std::shared_ptr<PlatformThemeData> &oldData);

    /**
     * Tells whether the theme outlived the handlers run while it was held. Guards live on the
     * stack, nest, and are found through the theme's own record, with no shared reference block
     * as a QPointer would add.
     */
    class LocalGuard
    {
    public:
        explicit LocalGuard(PlatformThemePrivate *d);
        ~LocalGuard();
        LocalGuard(const LocalGuard &) = delete;
        LocalGuard &operator=(const LocalGuard &) = delete;

        explicit operator bool() const
        {
            return m_d;
        }

    private:
        friend class PlatformThemePrivate;
        PlatformThemePrivate *m_d;
        LocalGuard *const m_outer;
    };
    // Called as the theme is destroyed: every local guard still held reads false from then on.
    void releaseLocalGuards()
    {
        for (LocalGuard *guard = localGuards; guard; guard = guard->m_outer) {
            guard->m_d = nullptr;
        }
        localGuards = nullptr;
    }

    PlatformTheme *const q;
    std::shared_ptr<PlatformThemeData> data;
    // The innermost local guard held on this theme, if any.
    LocalGuard *localGuards = nullptr;
    // Created on the first colour set from QML: most themes never get one.
    std::unique_ptr<std::unordered_map<int, QColor>> customColors;
    // The accent colours QML set on an ancestor, for a theme with a record of its own (another
    // colour set, or not inheriting): an accent set once on a window reaches every component.
    std::unique_ptr<std::unordered_map<int, QColor>> inheritedColors;
    void resolveInheritedColors();
    // Parent changes of the unthemed items between the attachee and the nearest themed ancestor:
    // moving such a container changes where this theme inherits from, and nothing else tells it.
    struct AncestorWatch {
        QQuickItem *item;
        QMetaObject::Connection connection;
    };
    // Held inline: most themed items have one unthemed item or none between them and their owner.
    QVarLengthArray<AncestorWatch, 1> ancestorWatches;
    // Inherit, requested colour set Window, requested colour group Normal.
    quint16 flags = InheritFlag | (PlatformTheme::Window << ColorSetShift) | (PlatformTheme::Normal << ColorGroupShift);
    // Where this theme sits in the watcher list of its record (a hint, checked before use), so
    // that joining and leaving a record with thousands of watchers takes no search.
    int watcherSlot = -1;
    // The same for the list of live basic themes.
    int basicThemeSlot = -1;
    // Where the theme's deferred work of each kind waits in the queue of its thread, while its
    // pending flag is set.
    quint32 deferredSlots[2] = {0, 0};
};

/**
 * Held by a loop over raw theme pointers that runs handlers (a record notifying its watchers):
 * tells which themes were destroyed meanwhile, instead of a guarded pointer per theme.
 */
class ThemeLoopGuard
{
public:
    ThemeLoopGuard();
    ~ThemeLoopGuard();
    ThemeLoopGuard(const ThemeLoopGuard &) = delete;
    ThemeLoopGuard &operator=(const ThemeLoopGuard &) = delete;

    bool isDestroyed(const PlatformTheme *theme) const;
};

void noteThemeDestroyed(const PlatformTheme *theme);
// A theme made at the address of a destroyed one is no longer taken for it.
void noteThemeCreated(const PlatformTheme *theme);
}

#endif

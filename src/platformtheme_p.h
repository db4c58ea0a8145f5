#ifndef LUMORANA_PLATFORMTHEME_P_H
#define LUMORANA_PLATFORMTHEME_P_H

#include "platformtheme.h"
#include "platformthemedata.h"

#include <QColor>
#include <QMetaObject>

#include <memory>
#include <unordered_map>
#include <vector>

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
    void setStyleColor(ColorRole role, const QColor &color);
    void setCustomColor(ColorRole role, const QColor &color);

    void resolveData();
    void watchUnthemedAncestors(QObject *attachee);
    void refreshDescendants();
    void scheduleColorsChanged();
    void emitColorSignals();
    void defer(Deferred work);
    void runDeferred(Deferred work);
    void adoptData(const std::shared_ptr<PlatformThemeData> &oldData);

    PlatformTheme *const q;
    std::shared_ptr<PlatformThemeData> data;
    // Created on the first colour set from QML: most themes never get one.
    std::unique_ptr<std::unordered_map<int, QColor>> customColors;
    // Parent changes of the unthemed items between the attachee and the nearest themed ancestor:
    // moving such a container changes where this theme inherits from, and nothing else tells it.
    std::vector<QMetaObject::Connection> ancestorWatches;
    // Inherit, requested colour set Window, requested colour group Normal.
    quint16 flags = InheritFlag | (PlatformTheme::Window << ColorSetShift) | (PlatformTheme::Normal << ColorGroupShift);
    // Where this theme sits in the watcher list of its record (a hint, checked before use), so
    // that joining and leaving a record with thousands of watchers takes no search.
    int watcherSlot = -1;
    // The same for the list of live basic themes.
    int basicThemeSlot = -1;
};
}

#endif

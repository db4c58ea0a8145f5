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
#define LUMORANA_THEME_ROLE_ENUM(Role, name) Role,
        LUMORANA_THEME_COLOR_ROLES(LUMORANA_THEME_ROLE_ENUM)
#undef LUMORANA_THEME_ROLE_ENUM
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
    // Themes that use this record, in the order they started to; each at most once.
    QVector<PlatformTheme *> watchers;

    // Each takes effect only when sender is the owner and the value differs; watchers are told.
    void setColorSet(PlatformTheme *sender, PlatformTheme::ColorSet set);
    void setColorGroup(PlatformTheme *sender, PlatformTheme::ColorGroup group);
    void setColor(PlatformTheme *sender, ColorRole role, const QColor &color);
    void setDefaultFont(PlatformTheme *sender, const QFont &font);
    void setSmallFont(PlatformTheme *sender, const QFont &font);

    void addWatcher(PlatformTheme *theme);
    void removeWatcher(PlatformTheme *theme);

    // Writes color into the palette roles that role maps to (not every role has one).
    static void applyToPalette(QPalette &palette, ColorRole role, const QColor &color);

private:
    void setFont(PlatformTheme *sender, QFont PlatformThemeData::*member, const QFont &font);
    template<typename Event, typename T>
    void notifyWatchers(PlatformTheme *sender, const T &oldValue, const T &newValue);
};
}

#endif

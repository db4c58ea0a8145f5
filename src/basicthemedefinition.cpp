// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#include "basicthemedefinition.h"
#include "platformtheme.h"

#include <QGuiApplication>
#include <QMetaMethod>
#include <QQuickItem>

namespace Lumorana
{
namespace
{
// Builds a definition from the header's colour lists, finds colours by property name and passes
// theme changes on to QML. A colour added to the base list gets its table entry and initial value
// with no edit here; a per-set colour gets the entry alone and starts invalid.
struct NamedColor {
    const char *name;
    BasicThemeDefinition::ColorMember member;
};

const NamedColor namedColors[] = {
#define LUMORANA_THEME_DEFINITION_ENTRY(name, initial) {#name, &BasicThemeDefinition::name},
    LUMORANA_THEME_DEFINITION_COLORS(LUMORANA_THEME_DEFINITION_ENTRY)
#define LUMORANA_THEME_DEFINITION_SET_ENTRY(prefix, Role) {#prefix #Role, &BasicThemeDefinition::prefix##Role},
    LUMORANA_THEME_DEFINITION_SET_COLORS(LUMORANA_THEME_DEFINITION_SET_ENTRY)
#undef LUMORANA_THEME_DEFINITION_SET_ENTRY
#undef LUMORANA_THEME_DEFINITION_ENTRY
};
}

BasicThemeDefinition::BasicThemeDefinition(QObject *parent)
    : QObject(parent)
#define LUMORANA_THEME_DEFINITION_INIT(name, initial) , name(QStringLiteral(initial))
    LUMORANA_THEME_DEFINITION_COLORS(LUMORANA_THEME_DEFINITION_INIT)
#undef LUMORANA_THEME_DEFINITION_INIT
    , defaultFont(QGuiApplication::font())
    , smallFont(QGuiApplication::font())
{
    // A font sized in pixels has no point size to reduce; it stays as it is.
    const int pointSize = smallFont.pointSize();
    // The reduced size has to stay above zero for setPointSize: 10 becomes 8 and 3 becomes 1, but
    // 2 would become 0, so it is left alone.
    if (pointSize > 2) {
        smallFont.setPointSize(pointSize - 2);
    }
}

BasicThemeDefinition::~BasicThemeDefinition() = default;

// The comparison is case-sensitive: "viewLinkColor" is found, "viewlinkcolor" gives null. Test the
// result before applying it to a definition.
BasicThemeDefinition::ColorMember BasicThemeDefinition::colorMember(const char *name)
{
    for (const NamedColor &entry : namedColors) {
        if (qstrcmp(entry.name, name) == 0) {
            return entry.member;
        }
    }
    return nullptr;
}

void BasicThemeDefinition::syncToQml(PlatformTheme *object)
{
    // Asked for each theme on every colour change; finding the item is the costly part.
    static const QMetaMethod syncSignal = QMetaMethod::fromSignal(&BasicThemeDefinition::sync);
    if (!object || !isSignalConnected(syncSignal)) {
        return;
    }
    auto item = qobject_cast<QQuickItem *>(object->parent());
    // The parent may have a different theme attached; sync must not reach an item on behalf of a
    // theme it does not use.
    if (item && PlatformTheme::findAttached(item) == object) {
        Q_EMIT sync(item);
    }
}
}

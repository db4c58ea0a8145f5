// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#include "basictheme_p.h"
#include "appearance.h"
#include "basicthemedefinition.h"
#include "basicthemeinstance_p.h"
#include "platformtheme_p.h"
#include "platformthemedata.h"
#include "platformthemeevents.h"

#include <QPointer>
#include <QQmlEngine>

#include <cmath>

namespace Lumorana
{
namespace
{
using Member = BasicThemeDefinition::ColorMember;
using ColorRole = PlatformThemeData::ColorRole;

// The five colours that depend on the colour set, in the order they are applied.
const ColorRole colorSetRoles[] = {
    PlatformThemeData::TextColor,
    PlatformThemeData::BackgroundColor,
    PlatformThemeData::AlternateBackgroundColor,
    PlatformThemeData::HoverColor,
    PlatformThemeData::FocusColor,
};

// The definition's five colours of each colour set, indexed by PlatformTheme::ColorSet.
const Member colorSetColors[PlatformTheme::ColorSetCount][5] = {
    {&BasicThemeDefinition::viewTextColor, &BasicThemeDefinition::viewBackgroundColor,
     &BasicThemeDefinition::viewAlternateBackgroundColor, &BasicThemeDefinition::viewHoverColor,
     &BasicThemeDefinition::viewFocusColor},
    {&BasicThemeDefinition::textColor, &BasicThemeDefinition::backgroundColor,
     &BasicThemeDefinition::alternateBackgroundColor, &BasicThemeDefinition::hoverColor,
     &BasicThemeDefinition::focusColor},
    {&BasicThemeDefinition::buttonTextColor, &BasicThemeDefinition::buttonBackgroundColor,
     &BasicThemeDefinition::buttonAlternateBackgroundColor, &BasicThemeDefinition::buttonHoverColor,
     &BasicThemeDefinition::buttonFocusColor},
    {&BasicThemeDefinition::selectionTextColor, &BasicThemeDefinition::selectionBackgroundColor,
     &BasicThemeDefinition::selectionAlternateBackgroundColor, &BasicThemeDefinition::selectionHoverColor,
     &BasicThemeDefinition::selectionFocusColor},
    {&BasicThemeDefinition::tooltipTextColor, &BasicThemeDefinition::tooltipBackgroundColor,
     &BasicThemeDefinition::tooltipAlternateBackgroundColor, &BasicThemeDefinition::tooltipHoverColor,
     &BasicThemeDefinition::tooltipFocusColor},
    {&BasicThemeDefinition::complementaryTextColor, &BasicThemeDefinition::complementaryBackgroundColor,
     &BasicThemeDefinition::complementaryAlternateBackgroundColor, &BasicThemeDefinition::complementaryHoverColor,
     &BasicThemeDefinition::complementaryFocusColor},
    {&BasicThemeDefinition::headerTextColor, &BasicThemeDefinition::headerBackgroundColor,
     &BasicThemeDefinition::headerAlternateBackgroundColor, &BasicThemeDefinition::headerHoverColor,
     &BasicThemeDefinition::headerFocusColor},
};

// The colours that are the same in every colour set unless the definition gives a colour set its
// own (the per-set members below), in the order they are applied.
const struct {
    ColorRole role;
    Member color;
} fixedColors[] = {
    {PlatformThemeData::DisabledTextColor, &BasicThemeDefinition::disabledTextColor},
    {PlatformThemeData::HighlightColor, &BasicThemeDefinition::highlightColor},
    {PlatformThemeData::HighlightedTextColor, &BasicThemeDefinition::highlightedTextColor},
    {PlatformThemeData::ActiveTextColor, &BasicThemeDefinition::activeTextColor},
    {PlatformThemeData::ActiveBackgroundColor, &BasicThemeDefinition::activeBackgroundColor},
    {PlatformThemeData::LinkColor, &BasicThemeDefinition::linkColor},
    {PlatformThemeData::LinkBackgroundColor, &BasicThemeDefinition::linkBackgroundColor},
    {PlatformThemeData::VisitedLinkColor, &BasicThemeDefinition::visitedLinkColor},
    {PlatformThemeData::VisitedLinkBackgroundColor, &BasicThemeDefinition::visitedLinkBackgroundColor},
    {PlatformThemeData::NegativeTextColor, &BasicThemeDefinition::negativeTextColor},
    {PlatformThemeData::NegativeBackgroundColor, &BasicThemeDefinition::negativeBackgroundColor},
    {PlatformThemeData::NeutralTextColor, &BasicThemeDefinition::neutralTextColor},
    {PlatformThemeData::NeutralBackgroundColor, &BasicThemeDefinition::neutralBackgroundColor},
    {PlatformThemeData::PositiveTextColor, &BasicThemeDefinition::positiveTextColor},
    {PlatformThemeData::PositiveBackgroundColor, &BasicThemeDefinition::positiveBackgroundColor},
};

// The roles a colour set may give its own colour for, and each set's member for them (none for
// the window set, whose colours are the fixed ones).
const ColorRole setOwnRoles[] = {
    PlatformThemeData::DisabledTextColor, PlatformThemeData::LinkColor,        PlatformThemeData::VisitedLinkColor,
    PlatformThemeData::NegativeTextColor, PlatformThemeData::NeutralTextColor, PlatformThemeData::PositiveTextColor,
};
constexpr int setOwnRoleCount = int(sizeof(setOwnRoles) / sizeof(setOwnRoles[0]));
#define LUMORANA_SET_OWN_MEMBER(prefix, Role) &BasicThemeDefinition::prefix##Role,
const Member setOwnColors[PlatformTheme::ColorSetCount][setOwnRoleCount] = {
    {LUMORANA_THEME_DEFINITION_SET_ROLES(LUMORANA_SET_OWN_MEMBER, view)},
    {},
    {LUMORANA_THEME_DEFINITION_SET_ROLES(LUMORANA_SET_OWN_MEMBER, button)},
    {LUMORANA_THEME_DEFINITION_SET_ROLES(LUMORANA_SET_OWN_MEMBER, selection)},
    {LUMORANA_THEME_DEFINITION_SET_ROLES(LUMORANA_SET_OWN_MEMBER, tooltip)},
    {LUMORANA_THEME_DEFINITION_SET_ROLES(LUMORANA_SET_OWN_MEMBER, complementary)},
    {LUMORANA_THEME_DEFINITION_SET_ROLES(LUMORANA_SET_OWN_MEMBER, header)},
};
#undef LUMORANA_SET_OWN_MEMBER

// Every role the definition fills, in the order they are applied.
struct DefinitionColors {
    std::array<ColorRole, 5 + sizeof(fixedColors) / sizeof(fixedColors[0])> order;
    std::array<QColor, PlatformThemeData::ColorRoleCount> colors;
};

// WCAG relative luminance, for the text that goes on an accent.
qreal luminance(const QColor &color)
{
    auto channel = [](qreal c) {
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(color.redF()) + 0.7152 * channel(color.greenF()) + 0.0722 * channel(color.blueF());
}

// The colours a theme of colour set set takes, untinted: the scheme in effect, the set's own
// colours where it has them, and the application's accent over the scheme's.
DefinitionColors definitionColors(const BasicThemeDefinition *definition, int set)
{
    const Appearance *appearance = Appearance::self();
    if (appearance && appearance->isDark() && definition->darkScheme) {
        definition = definition->darkScheme;
    }
    const int row = set >= 0 && set < PlatformTheme::ColorSetCount ? set : PlatformTheme::Window;
    DefinitionColors result;
    int next = 0;
    for (int i = 0; i < 5; ++i) {
        result.order[next++] = colorSetRoles[i];
        result.colors[colorSetRoles[i]] = definition->*colorSetColors[row][i];
    }
    for (const auto &fixed : fixedColors) {
        result.order[next++] = fixed.role;
        result.colors[fixed.role] = definition->*fixed.color;
    }
    if (row != PlatformTheme::Window) {
        for (int i = 0; i < setOwnRoleCount; ++i) {
            const QColor own = definition->*setOwnColors[row][i];
            if (own.isValid()) {
                result.colors[setOwnRoles[i]] = own;
            }
        }
    }
    const QColor accent = appearance ? appearance->accentColor() : QColor();
    if (accent.isValid()) {
        // Whichever of white and near-black reads better on the accent.
        const QColor nearBlack(0x1b, 0x1b, 0x1b);
        const qreal l = luminance(accent);
        const qreal onWhite = 1.05 / (l + 0.05);
        const qreal onBlack = (l + 0.05) / (luminance(nearBlack) + 0.05);
        const QColor onAccent = onWhite >= onBlack ? QColor(Qt::white) : nearBlack;
        result.colors[PlatformThemeData::HighlightColor] = accent;
        result.colors[PlatformThemeData::HighlightedTextColor] = onAccent;
        result.colors[PlatformThemeData::FocusColor] = accent;
        result.colors[PlatformThemeData::HoverColor] = accent;
        if (row == PlatformTheme::Selection) {
            result.colors[PlatformThemeData::BackgroundColor] = accent;
            result.colors[PlatformThemeData::AlternateBackgroundColor] = accent.darker(115);
            result.colors[PlatformThemeData::TextColor] = onAccent;
        }
    }
    return result;
}

BasicThemeDefinition *definitionFor(const PlatformTheme *theme)
{
    BasicThemeInstance *instance = BasicThemeInstance::self();
    // Once loaded, the definition serves every engine: no need to look up the attachee's.
    if (BasicThemeDefinition *loaded = instance->loadedDefinition()) {
        return loaded;
    }
    QObject *attachee = theme->parent();
    return instance->themeDefinition(attachee ? qmlEngine(attachee) : nullptr);
}
}

BasicTheme::BasicTheme(QObject *parent)
    : PlatformTheme(parent)
{
    BasicThemeInstance::self()->addWatcher(this);
    applyDefinition();
}

BasicTheme::~BasicTheme()
{
    BasicThemeInstance::self()->removeWatcher(this);
}

void BasicTheme::applyDefinition()
{
    BasicThemeDefinition *definition = definitionFor(this);
    // Only a record's owner can change it: for a sharing theme every setter below is a no-op.
    const std::shared_ptr<PlatformThemeData> record = data();
    if (!record || record->owner != this) {
        return;
    }
    const DefinitionColors source = definitionColors(definition, colorSet());
    PlatformThemePrivate *d = PlatformThemePrivate::get(this);
    // No handler runs before the setters below: until then the colour group stays.
    const int group = colorGroup();

    // A record filled from the definition before, as a theme is resolved again without a change
    // (a tree taken down moves each item out of it): every setter below would find its value in
    // place. Checking that first costs a fraction of going through them.
    bool unchanged = record->defaultFont == definition->defaultFont && record->smallFont == definition->smallFont;
    for (const ColorRole role : source.order) {
        if (!unchanged) {
            break;
        }
        unchanged = d->hasCustomColor(role) || record->colors[role] == tinted(source.colors[role], group);
    }
    if (unchanged) {
        return;
    }
    // A record just made for this theme, before the theme itself watches it.
    if (record->watchers.isEmpty()) {
        std::array<QColor, PlatformThemeData::ColorRoleCount> colors;
        quint32 roles = 0;
        for (const ColorRole role : source.order) {
            if (!d->hasCustomColor(role)) {
                colors[role] = tinted(source.colors[role], group);
                roles |= 1u << role;
            }
        }
        if (record->fillUnwatched(this, colors, roles, definition->defaultFont, definition->smallFont)) {
            return;
        }
    }

    // Each setter notifies watchers, whose handlers may run QML that destroys this theme.
    PlatformThemePrivate::LocalGuard guard(PlatformThemePrivate::get(this));
    struct ColorRun {
        explicit ColorRun(PlatformThemeData *data)
            : data(data)
        {
            data->beginColorRun();
        }
        ~ColorRun()
        {
            data->endColorRun();
        }
        PlatformThemeData *const data;
    } run(record.get());
    // The style setters' own work, called directly: this runs for every theme whose record changes.
    for (const ColorRole role : source.order) {
        if (!guard) {
            return;
        }
        d->setStyleColor(role, tintedColor(source.colors[role]));
    }
    if (guard) {
        setDefaultFont(definition->defaultFont);
    }
    if (guard) {
        setSmallFont(definition->smallFont);
    }
}

QColor BasicTheme::tintedColor(const QColor &color) const
{
    return tinted(color, colorGroup());
}

QColor BasicTheme::tinted(const QColor &color, int group)
{
    if (!color.isValid()) {
        return color;
    }
    switch (group) {
    case Disabled:
        return QColor::fromHsvF(color.hueF(), color.saturationF() * 0.5, color.valueF() * 0.8, 1.0);
    case Inactive:
        return QColor::fromHsvF(color.hueF(), color.saturationF() * 0.5, color.valueF(), 1.0);
    default:
        return color;
    }
}

bool BasicTheme::event(QEvent *event)
{
    using namespace PlatformThemeEvents;
    const QEvent::Type type = event->type();
    const bool definitionEvent = type == DataChangedEvent::type || type == ColorSetChangedEvent::type || type == ColorGroupChangedEvent::type;
    const bool syncEvent = type == ColorChangedEvent::type || type == FontChangedEvent::type;
    if (!definitionEvent && !syncEvent) {
        return PlatformTheme::event(event);
    }
    // Applying the definition runs the watchers' QML, which may destroy this theme before the sync.
    PlatformThemePrivate::LocalGuard guard(PlatformThemePrivate::get(this));
    if (definitionEvent) {
        applyDefinition();
    } else {
        if (type == ColorChangedEvent::type) {
            auto changed = static_cast<ColorChangedEvent *>(event);
            // A colour QML reset on the owner comes back as transparent; the definition's
            // colour takes its place again (the style setters skip colours QML still sets).
            if (changed->sender == this && changed->newValue == QColor(Qt::transparent)) {
                applyDefinition();
            }
        }
        if (guard) {
            definitionFor(this)->syncToQml(this);
        }
    }
    if (!guard) {
        return true;
    }
    return PlatformTheme::event(event);
}
}

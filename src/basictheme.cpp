#include "basictheme_p.h"
#include "basicthemedefinition.h"
#include "basicthemeinstance_p.h"
#include "platformtheme_p.h"
#include "platformthemedata.h"
#include "platformthemeevents.h"

#include <QPointer>
#include <QQmlEngine>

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

// The colours that are the same in every colour set, in the order they are applied.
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
    const int set = colorSet();
    const auto &setColors = colorSetColors[set >= 0 && set < ColorSetCount ? set : Window];
    PlatformThemePrivate *d = PlatformThemePrivate::get(this);
    // No handler runs before the setters below: until then the colour group stays.
    const int group = colorGroup();

    // A record filled from the definition before, as a theme is resolved again without a change
    // (a tree taken down moves each item out of it): every setter below would find its value in
    // place. Checking that first costs a fraction of going through them.
    auto inPlace = [&](ColorRole role, Member member) {
        return d->hasCustomColor(role) || record->colors[role] == tinted(definition->*member, group);
    };
    bool unchanged = record->defaultFont == definition->defaultFont && record->smallFont == definition->smallFont;
    for (int i = 0; i < 5 && unchanged; ++i) {
        unchanged = inPlace(colorSetRoles[i], setColors[i]);
    }
    for (const auto &fixed : fixedColors) {
        if (!unchanged) {
            break;
        }
        unchanged = inPlace(fixed.role, fixed.color);
    }
    if (unchanged) {
        return;
    }
    // A record just made for this theme, before the theme itself watches it.
    if (record->watchers.isEmpty()) {
        std::array<QColor, PlatformThemeData::ColorRoleCount> colors;
        quint32 roles = 0;
        auto take = [&](ColorRole role, Member member) {
            if (!d->hasCustomColor(role)) {
                colors[role] = tinted(definition->*member, group);
                roles |= 1u << role;
            }
        };
        for (int i = 0; i < 5; ++i) {
            take(colorSetRoles[i], setColors[i]);
        }
        for (const auto &fixed : fixedColors) {
            take(fixed.role, fixed.color);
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
    for (int i = 0; i < 5 && guard; ++i) {
        d->setStyleColor(colorSetRoles[i], tintedColor(definition->*setColors[i]));
    }
    for (const auto &fixed : fixedColors) {
        if (!guard) {
            return;
        }
        d->setStyleColor(fixed.role, tintedColor(definition->*fixed.color));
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

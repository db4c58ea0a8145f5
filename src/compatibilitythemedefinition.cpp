// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#include "compatibilitythemedefinition_p.h"
#include "platformtheme.h"

#include <QMetaMethod>
#include <QVariant>

namespace Lumorana
{
namespace
{
// The colours a legacy theme object offers, read whenever one of them changes.
const char *const legacyColors[] = {
    "textColor",
    "disabledTextColor",
    "highlightColor",
    "highlightedTextColor",
    "backgroundColor",
    "alternateBackgroundColor",
    "linkColor",
    "visitedLinkColor",
    "buttonTextColor",
    "buttonBackgroundColor",
    "buttonAlternateBackgroundColor",
    "buttonHoverColor",
    "buttonFocusColor",
    "viewTextColor",
    "viewBackgroundColor",
    "viewAlternateBackgroundColor",
    "viewHoverColor",
    "viewFocusColor",
    "complementaryTextColor",
    "complementaryBackgroundColor",
    "complementaryAlternateBackgroundColor",
    "complementaryHoverColor",
    "complementaryFocusColor",
};

// Invokes name(QVariant, QVariant) on object when it has such a method; legacy files may not.
void invokeIfPresent(QObject *object, const char *name, QObject *attachee, const QVariant &value)
{
    const QByteArray signature = QByteArray(name) + "(QVariant,QVariant)";
    if (object->metaObject()->indexOfMethod(signature.constData()) < 0) {
        return;
    }
    QMetaObject::invokeMethod(object, name, Qt::AutoConnection, Q_ARG(QVariant, QVariant::fromValue(attachee)),
                              Q_ARG(QVariant, value));
}
}

CompatibilityThemeDefinition::CompatibilityThemeDefinition(QObject *object, QObject *parent)
    : BasicThemeDefinition(parent)
    , m_object(object)
{
    if (!object) {
        return;
    }
    const QMetaObject *meta = object->metaObject();
    const QMetaMethod slot = metaObject()->method(metaObject()->indexOfSlot("syncFromQml()"));
    for (const char *name : legacyColors) {
        const QByteArray signal = QByteArray(name) + "Changed()";
        const int index = meta->indexOfSignal(signal.constData());
        if (index >= 0) {
            connect(object, meta->method(index), this, slot);
        }
    }
}

CompatibilityThemeDefinition::~CompatibilityThemeDefinition() = default;

void CompatibilityThemeDefinition::syncFromQml()
{
    if (!m_object) {
        return;
    }
    for (const char *name : legacyColors) {
        // Missing properties and values that are no colour both become an invalid colour.
        const QVariant value = m_object->property(name);
        QColor color;
        if (value.canConvert<QColor>()) {
            color = value.value<QColor>();
        }
        this->*colorMember(name) = color;
    }
    Q_EMIT changed();
}

void CompatibilityThemeDefinition::syncToQml(PlatformTheme *object)
{
    if (!object) {
        return;
    }
    // Syncing runs the legacy theme's QML, which may destroy the theme before its own colours follow.
    QPointer<PlatformTheme> guard(object);
    BasicThemeDefinition::syncToQml(object);
    if (!guard || !m_object) {
        return;
    }
    using Getter = QColor (PlatformTheme::*)() const;
    const struct {
        const char *name;
        Getter color; // null: the colour set is passed instead
    } calls[] = {
        {"__propagateColorSet", nullptr},
        {"__propagateTextColor", &PlatformTheme::textColor},
        {"__propagateBackgroundColor", &PlatformTheme::backgroundColor},
        {"__propagatePrimaryColor", &PlatformTheme::highlightColor},
        {"__propagateAccentColor", &PlatformTheme::highlightColor},
    };
    QPointer<QObject> attachee(object->parent());
    for (const auto &call : calls) {
        // Each call runs QML that may change or destroy the theme, its item or the legacy object.
        if (!guard || !attachee || !m_object) {
            return;
        }
        const QVariant value = call.color ? QVariant((object->*call.color)()) : QVariant(int(object->colorSet()));
        invokeIfPresent(m_object, call.name, attachee, value);
    }
}
}

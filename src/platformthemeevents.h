// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#ifndef LUMORANA_PLATFORMTHEMEEVENTS_H
#define LUMORANA_PLATFORMTHEMEEVENTS_H

#include "lumorana_export.h"
#include "platformtheme.h"

#include <QColor>
#include <QEvent>
#include <QFont>

#include <memory>

namespace Lumorana
{
class PlatformThemeData;

namespace PlatformThemeEvents
{
/**
 * A change of the shared theme record, sent synchronously to every theme that watches it.
 * Each instantiation has its own event type, registered when the library is loaded.
 */
template<typename T>
class LUMORANA_EXPORT PropertyChangedEvent : public QEvent
{
public:
    PropertyChangedEvent(PlatformTheme *sender, const T &oldValue, const T &newValue)
        : QEvent(PropertyChangedEvent<T>::type)
        , sender(sender)
        , oldValue(oldValue)
        , newValue(newValue)
    {
    }

    PlatformTheme *sender;
    T oldValue;
    T newValue;

    static QEvent::Type type;
};

using DataChangedEvent = PropertyChangedEvent<std::shared_ptr<PlatformThemeData>>;
using ColorSetChangedEvent = PropertyChangedEvent<PlatformTheme::ColorSet>;
using ColorGroupChangedEvent = PropertyChangedEvent<PlatformTheme::ColorGroup>;
using ColorChangedEvent = PropertyChangedEvent<QColor>;
using FontChangedEvent = PropertyChangedEvent<QFont>;

template<>
LUMORANA_EXPORT QEvent::Type DataChangedEvent::type;
template<>
LUMORANA_EXPORT QEvent::Type ColorSetChangedEvent::type;
template<>
LUMORANA_EXPORT QEvent::Type ColorGroupChangedEvent::type;
template<>
LUMORANA_EXPORT QEvent::Type ColorChangedEvent::type;
template<>
LUMORANA_EXPORT QEvent::Type FontChangedEvent::type;
}
}

#endif

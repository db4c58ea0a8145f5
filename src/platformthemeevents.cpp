// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#include "platformthemeevents.h"

namespace Lumorana
{
namespace PlatformThemeEvents
{
// Registered at library load, in this order: record, colour set, colour group, colour, font.
template<>
LUMORANA_EXPORT QEvent::Type DataChangedEvent::type = QEvent::Type(QEvent::registerEventType());
template<>
LUMORANA_EXPORT QEvent::Type ColorSetChangedEvent::type = QEvent::Type(QEvent::registerEventType());
template<>
LUMORANA_EXPORT QEvent::Type ColorGroupChangedEvent::type = QEvent::Type(QEvent::registerEventType());
template<>
LUMORANA_EXPORT QEvent::Type ColorChangedEvent::type = QEvent::Type(QEvent::registerEventType());
template<>
LUMORANA_EXPORT QEvent::Type FontChangedEvent::type = QEvent::Type(QEvent::registerEventType());
}
}

// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#include "urlcatcher.h"

#include <QDesktopServices>

namespace LumoranaTest
{
// Registers itself with QDesktopServices for each scheme, so that opening such a URL appends it to
// urls instead.
UrlCatcher::UrlCatcher(const QStringList &schemes)
    : m_schemes(schemes)
{
    for (const QString &scheme : schemes) {
        // Found by name: open() must stay a slot.
        QDesktopServices::setUrlHandler(scheme, this, "open");
    }
}

UrlCatcher::~UrlCatcher()
{
    for (const QString &scheme : std::as_const(m_schemes)) {
        QDesktopServices::unsetUrlHandler(scheme);
    }
}

void UrlCatcher::open(const QUrl &url)
{
    urls << url;
}
}

// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#include "urlopenerprivate.h"

#include <QDesktopServices>
#include <QQmlInfo>
#include <QUrl>

// Trims and parses the URL, compares its lower-cased scheme with three built-in ones and the
// caller's list, then either returns false or passes on what QDesktopServices reports. It keeps no
// state, and a null requester means a refusal goes unreported.
bool UrlOpenerPrivate::openExternally(QObject *requester, const QString &url, const QStringList &allowedSchemes)
{
    const QUrl parsed(url.trimmed());
    const QString scheme = parsed.scheme().toLower();
    static const QStringList always{QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("mailto")};
    // Matching ignores case, so "Tel" in allowedSchemes admits tel:123; a relative URL such as
    // page.html has no scheme and fails.
    const bool allowed = !scheme.isEmpty() && parsed.isValid()
        && (always.contains(scheme) || allowedSchemes.contains(scheme, Qt::CaseInsensitive));
    if (!allowed) {
        const QString shown = url.size() > 200 ? url.left(200) + QStringLiteral("...") : url;
        if (requester) {
            const QString why = scheme.isEmpty() ? QStringLiteral("it has no scheme")
                                                  : QStringLiteral("its scheme \"%1\" is not http, https or mailto, nor in allowedSchemes").arg(scheme);
            qmlWarning(requester).noquote() << "Not opening \"" << shown << "\": " << why;
        }
        return false;
    }
    return QDesktopServices::openUrl(parsed);
}

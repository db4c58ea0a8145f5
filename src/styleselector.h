// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#ifndef LUMORANA_STYLESELECTOR_H
#define LUMORANA_STYLESELECTOR_H

#include "lumorana_export.h"

#include <QStringList>
#include <QUrl>

namespace Lumorana
{
/**
 * Chooses the styles in effect and resolves component files through them.
 * The chain is computed once per process unless LUMORANA_FORCE_STYLE=1 bypasses it.
 */
class LUMORANA_EXPORT StyleSelector
{
public:
    StyleSelector() = delete;

    static QString style();
    static QStringList styleChain();
    static QUrl componentUrl(const QString &fileName);
    static void setBaseUrl(const QUrl &baseUrl);
    static QString resolveFilePath(const QString &path);
    static QString resolveFileUrl(const QString &path);

private:
    static QStringList s_styleChain;
    static QUrl s_baseUrl;
};
}

#endif

// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#include "styleselector.h"

#include <QFile>
#include <QQuickStyle>

namespace Lumorana
{
// Builds an ordered list of style names, most specific first, and looks for a component file under
// each until one exists in the resources. The first query that is not forced caches the list, so
// the Qt Quick style has to be chosen before then; a later change goes unnoticed.
QStringList StyleSelector::s_styleChain;
QUrl StyleSelector::s_baseUrl;

namespace
{
// Both prefixes name the same resource folder: QFile needs the ":/" form, a QUrl the "qrc:/" form.
const QString filePrefix = QStringLiteral(":/android_rcc_bundle/qml/org/zeq/lumorana.2/");
const QString urlPrefix = QStringLiteral("qrc:/android_rcc_bundle/qml/org/zeq/lumorana.2/");

bool styleForced()
{
    return qEnvironmentVariableIntValue("LUMORANA_FORCE_STYLE") == 1;
}
}

QString StyleSelector::style()
{
    if (styleForced()) {
        return QQuickStyle::name();
    }
    return styleChain().constFirst();
}

QStringList StyleSelector::styleChain()
{
    if (styleForced()) {
        return {QQuickStyle::name()};
    }
    if (!s_styleChain.isEmpty()) {
        return s_styleChain;
    }

    const QString style = QQuickStyle::name();
    // Everything else is prepended, so Material stays last and the chain is never empty, which
    // constFirst() in style() relies on.
    s_styleChain.prepend(QStringLiteral("Material"));

    const QString stylePath = resolveFilePath(QStringLiteral("/styles/") + style);
    // With both folders present, org.zeq.desktop gives org.zeq.desktop.nimbra, org.zeq.desktop,
    // Material. The contains() test keeps Material from being listed twice.
    if (!style.isEmpty() && QFile::exists(stylePath) && !s_styleChain.contains(style)) {
        s_styleChain.prepend(style);
        if (style == QLatin1String("org.zeq.desktop")
            && QFile::exists(resolveFilePath(QStringLiteral("/styles/org.zeq.desktop.nimbra")))) {
            s_styleChain.prepend(QStringLiteral("org.zeq.desktop.nimbra"));
        }
    }
    return s_styleChain;
}

QUrl StyleSelector::componentUrl(const QString &fileName)
{
    const QStringList chain = styleChain();
    for (const QString &style : chain) {
        const QString candidate = QStringLiteral("styles/") + style + QLatin1Char('/') + fileName;
        if (QFile::exists(resolveFilePath(candidate))) {
            return QUrl(resolveFileUrl(candidate));
        }
    }
    return QUrl(resolveFileUrl(fileName));
}

void StyleSelector::setBaseUrl(const QUrl &baseUrl)
{
    s_baseUrl = baseUrl;
}

QString StyleSelector::resolveFilePath(const QString &path)
{
    return filePrefix + path;
}

QString StyleSelector::resolveFileUrl(const QString &path)
{
    return urlPrefix + path;
}
}

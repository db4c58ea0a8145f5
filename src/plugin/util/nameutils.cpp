// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#include "nameutils.h"

#include <QHash>
#include <QMap>
#include <QQuickStyle>
#include <QVector>

namespace
{
using Palette = QVector<QColor>;

QMap<QString, Palette> makePalettes()
{
    auto palette = [](std::initializer_list<const char *> names) {
        Palette colors;
        for (const char *name : names) {
            colors.append(QColor(QLatin1String(name)));
        }
        return colors;
    };
    QMap<QString, Palette> palettes;
    palettes.insert(QStringLiteral("default"),
                    palette({"#e93a9a", "#e93d58", "#e9643a", "#ef973c", "#e8cb2d", "#b6e521", "#3dd425", "#00d485",
                             "#00d3b8", "#3daee9", "#b875dc", "#926ee4"}));
    palettes.insert(QStringLiteral("Material"),
                    palette({"#f44336", "#e91e63", "#9c27b0", "#673ab7", "#3f51b5", "#2196f3", "#03a9f4", "#00bcd4",
                             "#009688", "#4caf50", "#8bc34a", "#cddc39", "#ffeb3b", "#ffc107", "#ff9800", "#ff5722"}));
    return palettes;
}

const QMap<QString, Palette> avatarPalettes = makePalettes();

// The first character as a whole code point, so a character outside the basic plane (most emoji,
// rarer ideographs) is never cut in half.
QString firstCharacter(const QString &text)
{
    if (text.isEmpty()) {
        return QString();
    }
    const int length = text.size() > 1 && text.at(0).isHighSurrogate() && text.at(1).isLowSurrogate() ? 2 : 1;
    return text.left(length);
}

bool containsScript(const QString &text, QChar::Script script)
{
    const QVector<uint> codePoints = text.toUcs4();
    return std::any_of(codePoints.cbegin(), codePoints.cend(), [script](uint c) {
        return QChar::script(c) == script;
    });
}
}

QString NameUtils::initialsFromString(const QString &name)
{
    if (name.isEmpty()) {
        return QString();
    }
    // Decomposed, an accented letter starts with its base letter.
    QString normalized = name.normalized(QString::NormalizationForm_D);
    if (normalized.startsWith(QLatin1Char('#')) || normalized.startsWith(QLatin1Char('@'))) {
        normalized.remove(0, 1);
    }
    normalized = normalized.trimmed();

    // Han and Hangul names are written without spaces; their first character is their initial.
    // It is taken recomposed: decomposed, a Hangul syllable would start with a lone jamo.
    if (containsScript(normalized, QChar::Script_Han) || containsScript(normalized, QChar::Script_Hangul)) {
        return firstCharacter(normalized.normalized(QString::NormalizationForm_C));
    }

    if (!normalized.contains(QLatin1Char(' '))) {
        return firstCharacter(normalized).toUpper();
    }
    const QStringList parts = normalized.split(QLatin1Char(' '), Qt::KeepEmptyParts);
    return (firstCharacter(parts.first()) + firstCharacter(parts.last())).toUpper();
}

QColor NameUtils::colorsFromString(const QString &name)
{
    const Palette &palette = avatarPalettes.contains(QQuickStyle::name()) ? avatarPalettes[QQuickStyle::name()]
                                                                          : avatarPalettes[QStringLiteral("default")];
    // Written out (Qt 5's string hash with seed 0), so that the colour is the same in every process
    // and on every Qt. The modulo leaves out the last colour; changing it now would recolour every
    // existing avatar.
    uint hash = 0;
    for (const QChar c : name) {
        hash = 31 * hash + c.unicode();
    }
    return palette.at(int(hash % uint(palette.size() - 1)));
}

bool NameUtils::isStringUnsuitableForInitials(const QString &name)
{
    if (name.isEmpty()) {
        return true;
    }
    bool isNumber = false;
    name.toFloat(&isNumber);
    if (isNumber) {
        return true;
    }
    const QVector<uint> codePoints = name.toUcs4();
    return std::any_of(codePoints.cbegin(), codePoints.cend(), [](uint c) {
        switch (QChar::script(c)) {
        case QChar::Script_Common:
        case QChar::Script_Inherited:
        case QChar::Script_Latin:
        case QChar::Script_Han:
        case QChar::Script_Hangul:
        case QChar::Script_Cyrillic:
            return false;
        default:
            return true;
        }
    });
}

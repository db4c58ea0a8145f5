// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#ifndef NAMEUTILS_H
#define NAMEUTILS_H

#include <QColor>
#include <QObject>
#include <QString>

// Helpers for avatars: the initials of a name, whether a name has usable initials at all, and a
// colour that stays the same for a name in every process.
class NameUtils : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    Q_INVOKABLE static QString initialsFromString(const QString &name);
    Q_INVOKABLE static QColor colorsFromString(const QString &name);
    Q_INVOKABLE static bool isStringUnsuitableForInitials(const QString &name);
};

#endif

// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#ifndef COPYHELPERPRIVATE_H
#define COPYHELPERPRIVATE_H

#include <QObject>

class CopyHelperPrivate : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    Q_INVOKABLE static void copyTextToClipboard(const QString &text);
};

#endif

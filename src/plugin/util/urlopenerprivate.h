// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#ifndef URLOPENERPRIVATE_H
#define URLOPENERPRIVATE_H

#include <QObject>
#include <QStringList>

// Opens a URL with the system's handler only when its scheme is one the application can mean: the
// web and mail, and those it allows by name. Any other scheme (javascript:, file:, data:, one made
// up) could run code or reach files through whatever handles it on the desktop, so it is refused
// with a warning that names the item asking.
class UrlOpenerPrivate : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Whether url was handed to the system; requester names the item in the warning.
    Q_INVOKABLE static bool openExternally(QObject *requester, const QString &url, const QStringList &allowedSchemes);
};

#endif

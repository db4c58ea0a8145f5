// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#ifndef LUMORANA_ENVIRONMENTFLAG_P_H
#define LUMORANA_ENVIRONMENTFLAG_P_H

#include <QByteArray>
#include <QtGlobal>

namespace Lumorana
{
// A yes/no switch a user or a test sets in the environment: 1 or 0 (true or false), -1 when the
// variable is unset or says neither.
inline int environmentFlag(const char *variable)
{
    const QByteArray value = qgetenv(variable).trimmed().toLower();
    if (value == "1" || value == "true") {
        return 1;
    }
    if (value == "0" || value == "false") {
        return 0;
    }
    return -1;
}
}

#endif

// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#ifndef LUMORANA_DEPRECATION_P_H
#define LUMORANA_DEPRECATION_P_H

#include "lumorana_export.h"

namespace Lumorana
{
// Reports a use of a deprecated reader at most once per second per key; uses in between are
// counted and reported as a repeat line with the next report.
LUMORANA_EXPORT void reportDeprecated(const char *key, const char *since, const char *text);
}

#endif

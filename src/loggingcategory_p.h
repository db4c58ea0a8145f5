// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#ifndef LUMORANA_LOGGINGCATEGORY_P_H
#define LUMORANA_LOGGINGCATEGORY_P_H

#include <QLoggingCategory>

// The core library's own "vx.lumorana" category (the plugin has its own of the same name).
Q_DECLARE_LOGGING_CATEGORY(LumoranaLog)

#endif

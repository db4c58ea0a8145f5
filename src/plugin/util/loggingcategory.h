// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#ifndef LUMORANAPLUGIN_LOGGINGCATEGORY_H
#define LUMORANAPLUGIN_LOGGINGCATEGORY_H

#include <QLoggingCategory>

// The plugin's own "vx.lumorana" category.
Q_DECLARE_LOGGING_CATEGORY(LumoranaLog)

#endif

// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#include "loggingcategory.h"

Q_LOGGING_CATEGORY(LumoranaLog, "vx.lumorana", QtWarningMsg)

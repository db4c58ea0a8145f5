/*
 * Defines the core library's logging category, with debug and info output off by default.
 */
#include "loggingcategory_p.h"

Q_LOGGING_CATEGORY(LumoranaLog, "vx.lumorana", QtWarningMsg)

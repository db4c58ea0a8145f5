#include "loggingcategory.h"

Q_LOGGING_CATEGORY(LumoranaLog, "vx.lumorana", QtWarningMsg)

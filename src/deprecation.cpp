// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#include "deprecation_p.h"
#include "loggingcategory_p.h"

#include <QHash>
#include <QByteArray>

#include <chrono>

namespace Lumorana
{
namespace
{
// Limits deprecation warnings for each key: a call looks up the key's record in a process-wide
// hash, then either logs and resets it or just counts the use.
struct DeprecationRecord {
    qint64 lastReport = 0;
    int suppressed = 0;
};

QHash<QByteArray, DeprecationRecord> &deprecationRecords()
{
    static QHash<QByteArray, DeprecationRecord> records;
    return records;
}
}

void reportDeprecated(const char *key, const char *since, const char *text)
{
    const qint64 now = std::chrono::duration_cast<std::chrono::nanoseconds>(
                           std::chrono::steady_clock::now().time_since_epoch())
                           .count();
    DeprecationRecord &record = deprecationRecords()[QByteArray(key)];
    // The window runs from the last report, not the last use: uses at 5.0, 5.3, 5.9 and 6.2 s log,
    // count, count, then log with a repeat count of 2.
    if (now - record.lastReport > 999999999) {
        if (LumoranaLog().isWarningEnabled()) {
            qCWarning(LumoranaLog).nospace().noquote() << key << " is deprecated (since " << since << "): " << text;
            if (record.suppressed > 0) {
                qCWarning(LumoranaLog) << "Previous message repeats" << record.suppressed << "times.";
            }
        }
        // Runs even with warnings disabled, which drops the pending count.
        record.lastReport = now;
        record.suppressed = 0;
    } else {
        ++record.suppressed;
    }
}
}

// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#ifndef LUMORANA_MESSAGECATCHER_H
#define LUMORANA_MESSAGECATCHER_H

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace LumoranaTest
{
// Collects every message of a category while it lives, for tests that must count messages
// exactly (QTest::ignoreMessage only checks that expected ones came).
class MessageCatcher
{
public:
    explicit MessageCatcher(const char *category = "vx.lumorana");
    ~MessageCatcher();

    QStringList messages(QtMsgType type) const;
    QStringList warnings() const
    {
        return messages(QtWarningMsg);
    }
    void clear();

private:
    static void handler(QtMsgType type, const QMessageLogContext &context, const QString &message);
};

// What a component must never print: every warning, critical or fatal message of any category
// from the call of collectComponentWarnings() on, except the platform's own chatter ("qt.qpa.*")
// and the module's note that no platform style plugin is installed. Installed once per process;
// the handler that was there still prints every message.
void collectComponentWarnings();
QStringList &componentWarnings();
}

#endif

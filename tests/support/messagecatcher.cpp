// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#include "messagecatcher.h"

#include <QVector>

namespace LumoranaTest
{
namespace
{
// Two message handlers that record Qt's log output and pass it on to the handler installed before
// them. A MessageCatcher keeps what matches its category until it is destroyed; the component
// warning collector stays installed. Their state is global because a Qt message handler is a plain
// function, so only one MessageCatcher may live at a time.
struct Caught {
    QtMsgType type;
    QString message;
};
QVector<Caught> s_caught;
QByteArray s_category;
QtMessageHandler s_previous = nullptr;
}

MessageCatcher::MessageCatcher(const char *category)
{
    s_category = category;
    s_caught.clear();
    s_previous = qInstallMessageHandler(&MessageCatcher::handler);
}

MessageCatcher::~MessageCatcher()
{
    qInstallMessageHandler(s_previous);
    s_previous = nullptr;
}

QStringList MessageCatcher::messages(QtMsgType type) const
{
    QStringList result;
    for (const Caught &c : qAsConst(s_caught)) {
        if (c.type == type) {
            result << c.message;
        }
    }
    return result;
}

void MessageCatcher::clear()
{
    s_caught.clear();
}

void MessageCatcher::handler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // An empty category catches everything; a message without a category matches only then.
    if (s_category.isEmpty() || (context.category && s_category == context.category)) {
        s_caught.append({type, message});
    }
    if (s_previous) {
        s_previous(type, context, message);
    }
}

namespace
{
QStringList s_componentWarnings;
QtMessageHandler s_beforeComponentWarnings = nullptr;
bool s_collectingComponentWarnings = false;

void collectComponentWarning(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    const QByteArray category(context.category ? context.category : "");
    if (type != QtDebugMsg && type != QtInfoMsg && !category.startsWith("qt.qpa")
        && message != QLatin1String("Failed to find a Lumorana platform plugin")) {
        s_componentWarnings << message;
    }
    if (s_beforeComponentWarnings) {
        s_beforeComponentWarnings(type, context, message);
    }
}
}

void collectComponentWarnings()
{
    // A second installation would make the handler its own predecessor, and it would call itself
    // without end.
    if (!s_collectingComponentWarnings) {
        s_collectingComponentWarnings = true;
        s_beforeComponentWarnings = qInstallMessageHandler(collectComponentWarning);
    }
}

QStringList &componentWarnings()
{
    // Returned by reference so that a test can clear the list between cases.
    return s_componentWarnings;
}
}

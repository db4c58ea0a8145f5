// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#include "probe.h"

#include <QJsonDocument>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

// Starts the probe in an environment cleared of the two style variables, so that settings of the
// machine cannot change a result, and parses what it prints. It waits up to 60 seconds; a
// time-out, a non-zero exit code or output that is not a JSON object gives an empty object, which
// callers have to check for.
QJsonObject runProbe(const QStringList &arguments, const QStringList &environment)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("QT_QUICK_CONTROLS_STYLE"));
    env.remove(QStringLiteral("LUMORANA_FORCE_STYLE"));
    for (const QString &entry : environment) {
        // Splits at the first equals sign, so the value may contain more of them:
        // "QT_LOGGING_RULES=vx.lumorana.debug=true" sets QT_LOGGING_RULES to
        // "vx.lumorana.debug=true".
        const int eq = entry.indexOf(QLatin1Char('='));
        env.insert(entry.left(eq), entry.mid(eq + 1));
    }
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(LUMORANA_PROBE_PATH), arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        qWarning() << "probe failed" << process.readAllStandardError();
        return {};
    }
    return QJsonDocument::fromJson(process.readAllStandardOutput()).object();
}

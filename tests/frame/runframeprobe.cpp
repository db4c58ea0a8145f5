// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#include "frameprobe.h"

#include <QJsonDocument>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

// Starts the probe executable as a child process in a controlled environment, waits for it and
// parses its standard output as one JSON object. The caller's entries go in after the defaults, so
// an entry such as LC_ALL=C or another QT_QPA_PLATFORM replaces what was set before it.
QJsonObject runFrameProbe(const QStringList &arguments, const QString &workingDirectory, const QStringList &environment)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The probe decides the locale alone.
    for (const char *name : {"LANGUAGE", "LANG", "LC_ALL", "LC_MESSAGES", "LC_NUMERIC"}) {
        env.remove(QString::fromLatin1(name));
    }
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // A private runtime folder, so that the probe's messages are only about the scenario.
    QTemporaryDir runtime;
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    for (const QString &entry : environment) {
        const int eq = entry.indexOf(QLatin1Char('='));
        env.insert(entry.left(eq), entry.mid(eq + 1));
    }
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(workingDirectory);
    process.start(QStringLiteral(LUMORANA_FRAME_PROBE_PATH), arguments);
    // Failing to start, running past 60 seconds, crashing or exiting with a nonzero code all give
    // an empty object, so each value() a caller reads from it is undefined.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        qWarning() << "probe failed" << process.readAllStandardError();
        return {};
    }
    return QJsonDocument::fromJson(process.readAllStandardOutput()).object();
}

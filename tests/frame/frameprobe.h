// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#ifndef LUMORANA_FRAMEPROBE_H
#define LUMORANA_FRAMEPROBE_H

#include <QJsonObject>
#include <QStringList>

// Runs the frame probe in the given folder with the given environment additions; returns its JSON.
QJsonObject runFrameProbe(const QStringList &arguments, const QString &workingDirectory, const QStringList &environment);

#endif

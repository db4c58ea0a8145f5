// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#ifndef LUMORANA_PROBE_H
#define LUMORANA_PROBE_H

#include <QJsonObject>
#include <QStringList>

// Runs the probe program with the given arguments and environment additions; returns its JSON.
QJsonObject runProbe(const QStringList &arguments, const QStringList &environment = {});

#endif

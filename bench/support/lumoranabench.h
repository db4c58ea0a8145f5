// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
// Shared by the side-by-side benchmarks: one machine-readable line per pair, collected by
// scripts/bench.sh, and the small helpers every pair needs.
//
// A pair line reads (tab separated, lower is better on both sides):
//   LUMORANA_PAIR <name> <project figure> <peer figure> <unit>
#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <vector>

#include <malloc.h>

namespace LumoranaBench
{
// Printed on stdout, unbuffered, so the line survives a crash later in the run.
inline void reportPair(const QString &name, double project, double peer, const QString &unit)
{
    std::printf("LUMORANA_PAIR\t%s\t%.6g\t%.6g\t%s\n", qPrintable(name), project, peer, qPrintable(unit));
    std::fflush(stdout);
}

inline double median(std::vector<double> values)
{
    if (values.empty()) {
        return 0.0;
    }
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0;
}

// Rounds within one process, alternating sides so that neither gets the warmer caches
// (LUMORANA_BENCH_ROUNDS, default 3; scripts/bench.sh adds rounds across processes).
inline int rounds()
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue("LUMORANA_BENCH_ROUNDS", &ok);
    return ok && value > 0 ? value : 3;
}

inline qint64 heapInUse()
{
    return qint64(mallinfo2().uordblks);
}

// Which side goes first alternates with the round, also across processes: scripts/bench.sh
// passes its round number in LUMORANA_BENCH_ROUND.
inline int firstRound()
{
    return qEnvironmentVariableIntValue("LUMORANA_BENCH_ROUND");
}

// Runs each side once per round, interleaved, and returns the medians (each side's own unit).
template<typename Project, typename Peer>
std::pair<double, double> interleaved(Project project, Peer peer, int count = rounds())
{
    std::vector<double> ours;
    std::vector<double> theirs;
    for (int round = firstRound(); round < firstRound() + count; ++round) {
        for (int side = 0; side < 2; ++side) {
            const bool projectSide = (side == 0) == (round % 2 == 0);
            QElapsedTimer timer;
            timer.start();
            const double reported = projectSide ? project() : peer();
            // A side may time itself (it returns its figure) or let the whole call count in milliseconds (it returns < 0).
            const double ms = reported >= 0.0 ? reported : timer.nsecsElapsed() / 1e6;
            (projectSide ? ours : theirs).push_back(ms);
        }
    }
    return {median(ours), median(theirs)};
}
}

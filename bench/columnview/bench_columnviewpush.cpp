// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
// Run by hand: QT_QPA_PLATFORM=offscreen build/bench/columnview/bench_columnviewpush [pages...]
//              [--only=columns|bare|stack]
// Pushes pages onto a ColumnView (with the default bundle's separators, and without them) and
// onto a StackView in the same run, over a range of page counts (25, 100 and 400 unless given).
// Each push makes the new page current, as the page router does, and the pushed view is read
// back before the clock stops, so that no work is left for a later frame. The sides take turns
// round by round, each round starting with another side; the figures are the medians, printed
// as LUMORANA_PAIR lines (project / peer). --only runs one side, for a profiler.
#include "lumoranabench.h"

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <cstdio>
#include <memory>
#include <vector>

namespace
{
const QByteArray application = R"(import QtQuick 2.15
import QtQuick.Controls 2.15
import org.zeq.lumorana 2.7
Item {
    width: 1200
    height: 600
    ColumnView { id: columns; anchors.fill: parent; scrollDuration: 0 }
    ColumnView { id: bare; anchors.fill: parent; scrollDuration: 0; separatorVisible: false }
    StackView { id: stack; anchors.fill: parent }
    Component { id: page; Item { Rectangle { anchors.fill: parent; color: "white" } } }
    // The result is the depth, or -1 when the view does not read back as pushed.
    function push(view, n) {
        for (var i = 0; i < n; ++i) {
            view.addItem(page.createObject(null))
            view.currentIndex = view.count - 1
        }
        var last = view.contentChildren[n - 1]
        var whole = view.currentItem === last && last.ColumnView.index === n - 1 && view.contentWidth >= last.x + last.width
        return whole ? view.count : -1
    }
    function pushColumns(n) { return push(columns, n) }
    function clearColumns() { columns.clear() }
    function pushBare(n) { return push(bare, n) }
    function clearBare() { bare.clear() }
    function pushStack(n) {
        for (var i = 0; i < n; ++i)
            stack.push(page, {}, StackView.Immediate)
        return stack.currentItem === stack.get(n - 1) ? stack.depth : -1
    }
    function clearStack() { stack.clear(StackView.Immediate) }
    // The second page holds its own content and its leading separator.
    function separatorsPresent() {
        columns.addItem(page.createObject(null))
        columns.addItem(page.createObject(null))
        var shown = columns.contentChildren[1].children.length > 1
        columns.clear()
        return shown
    }
}
)";

struct Side {
    const char *name;
    const char *push;
    const char *clear;
    std::vector<double> times;
};
}

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    std::vector<int> sizes;
    QByteArray only;
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        if (argument.startsWith("--only=")) {
            only = argument.mid(7);
        } else if (argument.toInt() > 0) {
            sizes.push_back(argument.toInt());
        }
    }
    if (sizes.empty()) {
        sizes = {25, 100, 400};
    }
    // The default bundle is found as an application package ships it: in the working directory.
    QDir::setCurrent(QStringLiteral(LUMORANA_BENCH_PACKAGE_DIR));

    QQmlEngine engine;
    engine.addImportPath(QStringLiteral(LUMORANA_QML_IMPORT_DIR));
    QQmlComponent component(&engine);
    component.setData(application, QUrl(QStringLiteral("bench.qml")));
    std::unique_ptr<QObject> root(component.create());
    if (!root) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return 1;
    }
    auto run = [&root](const QString &expression) {
        QQmlExpression script(qmlContext(root.get()), root.get(), expression);
        const QVariant result = script.evaluate();
        if (script.hasError()) {
            qWarning() << script.error().toString();
        }
        return result;
    };
    if (!run(QStringLiteral("separatorsPresent()")).toBool()) {
        std::fprintf(stderr, "the columns have no separators: is the default bundle in %s?\n", LUMORANA_BENCH_PACKAGE_DIR);
        return 1;
    }

    Side sides[] = {{"columns", "pushColumns", "clearColumns", {}}, {"bare", "pushBare", "clearBare", {}}, {"stack", "pushStack", "clearStack", {}}};
    // One push of all pages and the clean-up after it; the pages' deletion belongs to it.
    auto measure = [&run](Side &side, int pages) {
        QElapsedTimer timer;
        timer.start();
        const int depth = run(QStringLiteral("%1(%2)").arg(QLatin1String(side.push)).arg(pages)).toInt();
        run(QStringLiteral("%1()").arg(QLatin1String(side.clear)));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const double ms = timer.nsecsElapsed() / 1e6;
        if (depth != pages) {
            qWarning() << side.name << "pushed" << depth << "pages instead of" << pages << "or reads back wrong";
        }
        return ms;
    };
    for (Side &side : sides) {
        if (only.isEmpty() || only == side.name) {
            measure(side, 25);
        }
    }

    for (int pages : sizes) {
        for (Side &side : sides) {
            side.times.clear();
        }
        for (int round = LumoranaBench::firstRound(); round < LumoranaBench::firstRound() + LumoranaBench::rounds(); ++round) {
            for (int turn = 0; turn < 3; ++turn) {
                Side &side = sides[(turn + round) % 3];
                if (only.isEmpty() || only == side.name) {
                    side.times.push_back(measure(side, pages));
                }
            }
        }
        if (!only.isEmpty()) {
            continue;
        }
        const double columns = LumoranaBench::median(sides[0].times);
        const double bare = LumoranaBench::median(sides[1].times);
        const double stack = LumoranaBench::median(sides[2].times);
        LumoranaBench::reportPair(QStringLiteral("ColumnView push %1 pages vs StackView").arg(pages), columns, stack, QStringLiteral("ms"));
        LumoranaBench::reportPair(QStringLiteral("ColumnView push %1 pages without separators vs StackView").arg(pages), bare, stack,
                                  QStringLiteral("ms"));
    }
    return 0;
}

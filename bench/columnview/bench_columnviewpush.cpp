// Run by hand: QT_QPA_PLATFORM=offscreen build/bench/columnview/bench_columnviewpush [rounds]
// Pushes pages onto a ColumnView (with the default bundle's separators, and without them) and
// onto a StackView in the same run, over a range of page counts. The three sides take turns
// round by round, so a busy machine slows them alike; each figure is the median of its rounds,
// printed as project / peer.
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <algorithm>
#include <cstdio>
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
    function push(view, n) {
        for (var i = 0; i < n; ++i) {
            view.addItem(page.createObject(null))
            view.currentIndex = view.count - 1
        }
        return view.count
    }
    function pushColumns(n) { return push(columns, n) }
    function clearColumns() { columns.clear() }
    function pushBare(n) { return push(bare, n) }
    function clearBare() { bare.clear() }
    function pushStack(n) {
        for (var i = 0; i < n; ++i)
            stack.push(page, {}, StackView.Immediate)
        return stack.depth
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
    const char *push;
    const char *clear;
    std::vector<qint64> times;
};

qint64 median(std::vector<qint64> times)
{
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}
}

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const int rounds = argc > 1 ? qMax(1, atoi(argv[1])) : 7;
    // The default bundle is found as an application package ships it: in the working directory.
    QDir::setCurrent(QStringLiteral(LUMORANA_BENCH_PACKAGE_DIR));

    QQmlEngine engine;
    engine.addImportPath(QStringLiteral(LUMORANA_QML_IMPORT_DIR));
    QQmlComponent component(&engine);
    component.setData(application, QUrl(QStringLiteral("bench.qml")));
    QObject *root = component.create();
    if (!root) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return 1;
    }
    auto run = [root](const QString &expression) {
        QQmlExpression script(qmlContext(root), root, expression);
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

    std::printf("%6s %14s %12s %8s %22s %8s\n", "pages", "ColumnView ms", "StackView ms", "ratio", "without separators ms", "ratio");
    for (int pages : {25, 50, 100, 200, 400}) {
        Side sides[] = {{"pushColumns", "clearColumns", {}}, {"pushBare", "clearBare", {}}, {"pushStack", "clearStack", {}}};
        for (int round = 0; round < rounds; ++round) {
            for (Side &side : sides) {
                // One push of all pages and the clean-up after it; the pages' deletion belongs to it.
                QElapsedTimer timer;
                timer.start();
                const int depth = run(QStringLiteral("%1(%2)").arg(QLatin1String(side.push)).arg(pages)).toInt();
                run(QStringLiteral("%1()").arg(QLatin1String(side.clear)));
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                side.times.push_back(timer.nsecsElapsed());
                if (depth != pages) {
                    qWarning() << side.push << "pushed" << depth << "pages instead of" << pages;
                }
            }
        }
        const double columns = median(sides[0].times) / 1e6;
        const double bare = median(sides[1].times) / 1e6;
        const double stack = median(sides[2].times) / 1e6;
        std::printf("%6d %14.2f %12.2f %8.2f %22.2f %8.2f\n", pages, columns, stack, columns / stack, bare, bare / stack);
        std::fflush(stdout);
    }
    delete root;
    return 0;
}

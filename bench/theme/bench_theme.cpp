// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
// A tree of 10,000 themed items under one owning root: the cost of a root colour change until every
// theme has emitted its coalesced signals, the cost of attaching the themes, and memory per theme.
// Side by side with QML: the same items with a colour bound to Lumo.Theme against the same items
// bound to a plain colour property of their root, both the change and the memory per item.
#include "lumoranabench.h"

#include <platformtheme.h>
#include <platformthemedata.h>
#include <platformthemeevents.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTest>

#include <malloc.h>
#include <memory>
#include <vector>

using Lumorana::PlatformTheme;

namespace
{
constexpr int branches = 100;
constexpr int leavesPerBranch = 99; // 100 branches + 9,900 leaves = 10,000 items below the root
constexpr int themedItems = branches + branches * leavesPerBranch;
constexpr int memoryItems = 10000;

PlatformTheme *themeOf(QObject *object)
{
    return qobject_cast<PlatformTheme *>(qmlAttachedPropertiesObject<PlatformTheme>(object, true));
}

size_t heapInUse()
{
    return mallinfo2().uordblks;
}

// `count` rectangles in branches of 100 under one root, each colour bound either to the root's
// Lumo.Theme (inherited down the tree) or to a colour property of the root. Without a themed
// ancestor the root carries no theme of its own, and every item's theme stands alone, as in an
// application that never sets a theme above its items.
QByteArray treeSource(bool themed, int count, bool themedAncestor = true)
{
    const QByteArray binding = themed ? "Lumo.Theme.textColor" : "root.textColor";
    return "import QtQuick 2.15\nimport org.zeq.lumorana 2.16 as Lumo\n"
           "Item { id: root\n"
        + QByteArray(themed && themedAncestor ? "  Lumo.Theme.inherit: false\n" : "")
        + "  property color textColor: \"black\"\n"
           "  property Item last: null\n"
           "  Repeater { model: "
        + QByteArray::number(count / 100)
        + "\n    Item { id: branch\n"
          "      Repeater { model: 100\n"
          "        Rectangle { width: 1; height: 1; color: "
        + binding + "\n          Component.onCompleted: root.last = this }\n      }\n    }\n  }\n}\n";
}

struct Tree {
    std::unique_ptr<QQuickItem> root;
    QQuickItem *last = nullptr;
};

Tree makeTree(QQmlEngine &engine, bool themed, int count, bool themedAncestor = true)
{
    QQmlComponent component(&engine);
    component.setData(treeSource(themed, count, themedAncestor), QUrl(QStringLiteral("tree.qml")));
    Tree tree;
    tree.root.reset(qobject_cast<QQuickItem *>(component.create()));
    if (!tree.root) {
        qFatal("%s", qPrintable(component.errorString()));
    }
    QCoreApplication::processEvents();
    tree.last = tree.root->property("last").value<QQuickItem *>();
    return tree;
}

// Sets the root colour and runs the event loop until the last item shows it: the project
// side's themes forward the change in events, the peer's bindings follow at once. Out of line so
// that a profiler can collect each side alone (callgrind --toggle-collect=*changeRootColour<true>*).
template<bool themed>
[[gnu::noinline]] double changeRootColour(const Tree &tree, const QColor &colour)
{
    QElapsedTimer timer;
    timer.start();
    if constexpr (themed) {
        themeOf(tree.root.get())->setCustomTextColor(colour);
    } else {
        tree.root->setProperty("textColor", colour);
    }
    int turns = 0;
    while (tree.last->property("color").value<QColor>() != colour) {
        QCoreApplication::processEvents();
        if (++turns > 1000) {
            qFatal("the colour never reached the last item");
        }
    }
    return timer.nsecsElapsed() / 1e6;
}

// Makes the tree and lets it go, deferred deletions included. One function per side, for a
// profiler, as above.
template<bool themed>
[[gnu::noinline]] double createAndDestroy(QQmlEngine &engine, int count)
{
    QElapsedTimer timer;
    timer.start();
    {
        Tree tree = makeTree(engine, themed, count);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return timer.nsecsElapsed() / 1e6;
}

// Counts the theme change events of one type that reach any object.
class EventCounter : public QObject
{
public:
    explicit EventCounter(QEvent::Type type)
        : m_type(type)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~EventCounter() override
    {
        QCoreApplication::instance()->removeEventFilter(this);
    }
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == m_type) {
            ++count;
        }
        return false;
    }

private:
    QEvent::Type m_type;
};
}

class BenchTheme : public QObject
{
    Q_OBJECT

    QQmlEngine m_engine;
    std::unique_ptr<QQuickItem> m_root;
    std::vector<QQuickItem *> m_items;

    void buildItems()
    {
        m_items.clear();
        m_root = std::make_unique<QQuickItem>();
        for (int b = 0; b < branches; ++b) {
            auto branch = new QQuickItem(m_root.get());
            m_items.push_back(branch);
            for (int l = 0; l < leavesPerBranch; ++l) {
                m_items.push_back(new QQuickItem(branch));
            }
        }
    }

    void attachThemes()
    {
        themeOf(m_root.get());
        for (QQuickItem *item : m_items) {
            themeOf(item);
        }
        QCoreApplication::processEvents();
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_engine.addImportPath(QStringLiteral(LUMORANA_QML_IMPORT_DIR));
        QQmlComponent component(&m_engine);
        component.setData("import QtQml 2.15\nimport org.zeq.lumorana 2.16\nQtObject {}", QUrl(QStringLiteral("load.qml")));
        std::unique_ptr<QObject> loaded(component.create());
        QVERIFY2(loaded, qPrintable(component.errorString()));
        // The first theme loads the definition; keep that out of the measurements.
        QObject warmUp;
        QVERIFY(themeOf(&warmUp));
    }

    void attachTenThousandThemes()
    {
        QBENCHMARK {
            buildItems();
            attachThemes();
        }
        QCOMPARE(int(themeOf(m_root.get())->data()->watchers.size()), themedItems + 1);
    }

    void memoryPerTheme()
    {
        // For scale: what a bare QObject child of each item costs.
        buildItems();
        size_t before = heapInUse();
        for (QQuickItem *item : m_items) {
            new QObject(item);
        }
        qInfo("heap per bare QObject child: %.1f bytes", double(heapInUse() - before) / themedItems);

        buildItems();
        before = heapInUse();
        attachThemes();
        const size_t after = heapInUse();
        qInfo("heap per themed object: %.1f bytes (%d themes, shared record and QML attachment included)",
              double(after - before) / themedItems, themedItems);
        QCOMPARE(themeOf(m_items.back())->data(), themeOf(m_root.get())->data());
    }

    void rootColorChange()
    {
        buildItems();
        attachThemes();
        PlatformTheme *root = themeOf(m_root.get());

        int colorsSignals = 0;
        int paletteSignals = 0;
        std::vector<PlatformTheme *> themes{root};
        for (QQuickItem *item : m_items) {
            themes.push_back(themeOf(item));
        }
        for (PlatformTheme *theme : themes) {
            connect(theme, &PlatformTheme::colorsChanged, this, [&colorsSignals]() {
                ++colorsSignals;
            });
            connect(theme, &PlatformTheme::paletteChanged, this, [&paletteSignals]() {
                ++paletteSignals;
            });
        }

        // The promise: one event per watcher, one signal pair per theme and turn, however many
        // colours change in that turn.
        {
            EventCounter events(Lumorana::PlatformThemeEvents::ColorChangedEvent::type);
            root->setCustomTextColor(QColor(1, 2, 3));
            root->setCustomBackgroundColor(QColor(4, 5, 6));
            root->setCustomHighlightColor(QColor(7, 8, 9));
            QCOMPARE(events.count, 3 * int(themes.size()));
            QCoreApplication::processEvents();
        }
        QCOMPARE(colorsSignals, int(themes.size()));
        QCOMPARE(paletteSignals, int(themes.size()));

        const QColor colors[2] = {QColor(10, 20, 30), QColor(30, 20, 10)};
        int changes = 0;
        colorsSignals = 0;
        paletteSignals = 0;
        QBENCHMARK {
            root->setCustomTextColor(colors[changes++ % 2]);
            QCoreApplication::processEvents();
        }
        QCOMPARE(colorsSignals, changes * int(themes.size()));
        QCOMPARE(paletteSignals, changes * int(themes.size()));
        QCOMPARE(themeOf(m_items.back())->textColor(), colors[(changes - 1) % 2]);
    }

    // Each round builds both trees afresh, then changes the root colour a few times on each.
    void qmlRootColourChange_data()
    {
        QTest::addColumn<int>("count");
        for (int count : {1000, 10000}) {
            QTest::addRow("%d", count) << count;
        }
    }
    void qmlRootColourChange()
    {
        QFETCH(int, count);
        const QColor colours[2] = {QColor(10, 20, 30), QColor(30, 20, 10)};
        auto side = [&](bool themed) {
            Tree tree = makeTree(m_engine, themed, count);
            std::vector<double> changes;
            for (int i = 0; i < 6; ++i) {
                changes.push_back(themed ? changeRootColour<true>(tree, colours[i % 2]) : changeRootColour<false>(tree, colours[i % 2]));
            }
            return LumoranaBench::median(changes);
        };
        const auto [project, peer] = LumoranaBench::interleaved([&] { return side(true); }, [&] { return side(false); });
        LumoranaBench::reportPair(QStringLiteral("theme root colour change, %1 items vs root property").arg(count), project, peer,
                                  QStringLiteral("ms"));
        QVERIFY(project > 0 && peer > 0);
    }

    // Creating the items (and with them, on the project side, their themes) and destroying them.
    void qmlCreateAndDestroy_data()
    {
        QTest::addColumn<int>("count");
        for (int count : {1000, 10000, 30000}) {
            QTest::addRow("%d", count) << count;
        }
    }
    void qmlCreateAndDestroy()
    {
        QFETCH(int, count);
        makeTree(m_engine, true, 100);
        makeTree(m_engine, false, 100);
        const auto [project, peer] = LumoranaBench::interleaved([&] { return createAndDestroy<true>(m_engine, count); },
                                                                [&] { return createAndDestroy<false>(m_engine, count); });
        LumoranaBench::reportPair(QStringLiteral("theme %1 items created and destroyed vs root property").arg(count), project, peer,
                                  QStringLiteral("ms"));
        QVERIFY(project > 0 && peer > 0);
    }

    // Each figure comes from a fresh process (this program started again with --memory), so that
    // neither side finds the heap shaped by the other or by the benchmarks run before it.
    void qmlMemoryPerItem_data()
    {
        QTest::addColumn<bool>("themedAncestor");
        QTest::newRow("under a themed root") << true;
        QTest::newRow("no themed ancestor") << false;
    }
    void qmlMemoryPerItem()
    {
        QFETCH(bool, themedAncestor);
        const QString ancestor = themedAncestor ? QStringLiteral("ancestor") : QStringLiteral("alone");
        auto side = [&](bool themed) {
            QProcess process;
            process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            process.start(QCoreApplication::applicationFilePath(),
                          {QStringLiteral("--memory"), themed ? QStringLiteral("themed") : QStringLiteral("plain"), ancestor});
            if (!process.waitForFinished(120000) || process.exitCode() != 0) {
                qFatal("the memory child failed");
            }
            return process.readAllStandardOutput().trimmed().toDouble();
        };
        const auto [project, peer] = LumoranaBench::interleaved([&] { return side(true); }, [&] { return side(false); });
        LumoranaBench::reportPair(QStringLiteral("theme memory per item, %1 items %2 vs root property")
                                      .arg(memoryItems)
                                      .arg(themedAncestor ? QStringLiteral("under a themed root") : QStringLiteral("with no themed ancestor")),
                                  project, peer, QStringLiteral("bytes"));
        QVERIFY(project > 0 && peer > 0);
    }

    void cleanup()
    {
        m_root.reset();
        m_items.clear();
        QCoreApplication::processEvents();
    }
};

// In the child: the heap bytes per item of one tree, printed on stdout.
int memoryChild(bool themed, bool themedAncestor)
{
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral(LUMORANA_QML_IMPORT_DIR));
    // Built once so that the type and the engine's caches are in place before measuring.
    makeTree(engine, themed, 100, themedAncestor);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    malloc_trim(0);
    const size_t before = heapInUse();
    Tree tree = makeTree(engine, themed, memoryItems, themedAncestor);
    std::printf("%.1f\n", double(heapInUse() - before) / memoryItems);
    return 0;
}

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc == 4 && qstrcmp(argv[1], "--memory") == 0) {
        return memoryChild(qstrcmp(argv[2], "themed") == 0, qstrcmp(argv[3], "ancestor") == 0);
    }
    BenchTheme bench;
    return QTest::qExec(&bench, argc, argv);
}
#include "bench_theme.moc"

// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
// Components beside the Qt Quick Controls 2 peer doing the same work: creating N instances up to
// their first frame (polish, synchronisation and rendering, read back), and the heap each instance
// holds while shown. Both sides run in one process under one Qt Quick Controls style, the one
// QT_QUICK_CONTROLS_STYLE names (scripts/bench.sh runs it once with Material, once with Default),
// so that the framework's own controls and the peer are drawn by the same style. Each side is
// warmed (types compiled, icons and glyphs loaded) before it is measured, and the rounds alternate
// which side goes first.
//
// To profile one side alone: LUMORANA_BENCH_ONLY="<pair name> project" (or "peer") runs only that
// side, many times, e.g. under valgrind --tool=callgrind.
#include "lumoranabench.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

// Qt's hook for tools: no public API sees every QObject being made.
#include <private/qhooks_p.h>

#include <map>
#include <memory>
#include <unordered_set>

namespace
{
struct Pair {
    const char *name;
    const char *project;
    const char *peer;
};

// Each item is one instance; `index` tells the instances apart. Icons are given by name on both
// sides: the peer's icon.name reads the same icon theme the framework installs.
const Pair pairs[] = {
    {"SwipeListItem vs SwipeDelegate",
     "Lumo.SwipeListItem { width: 320; text: \"Row \" + index\n"
     "  actions: [ Lumo.Action { icon.name: \"document-edit\"; text: \"Edit\" }, Lumo.Action { icon.name: \"edit-delete\"; text: \"Delete\" } ] }",
     "QQC2.SwipeDelegate { id: row; width: 320; text: \"Row \" + index\n"
     "  swipe.right: Row { anchors.right: parent.right; height: parent.height\n"
     "    QQC2.ToolButton { icon.name: \"document-edit\"; text: \"Edit\"; display: QQC2.AbstractButton.IconOnly; onClicked: row.swipe.close() }\n"
     "    QQC2.ToolButton { icon.name: \"edit-delete\"; text: \"Delete\"; display: QQC2.AbstractButton.IconOnly; onClicked: row.swipe.close() } } }"},
    {"SearchField vs TextField", "Lumo.SearchField { width: 320 }",
     "QQC2.TextField { width: 320; placeholderText: \"Search…\" }"},
    {"Card vs Frame", "Lumo.Card { width: 320; Lumo.Label { text: \"Card \" + index } }",
     "QQC2.Frame { width: 320; QQC2.Label { text: \"Card \" + index } }"},
    {"NavigationTabBar vs TabBar",
     "Lumo.NavigationTabBar { width: 320\n"
     "  actions: [ Lumo.Action { icon.name: \"go-home\"; text: \"Home\"; checked: true }, Lumo.Action { icon.name: \"edit-find\"; text: \"Find\" },"
     " Lumo.Action { icon.name: \"configure\"; text: \"Settings\" } ] }",
     "QQC2.TabBar { width: 320\n"
     "  QQC2.TabButton { icon.name: \"go-home\"; text: \"Home\"; display: QQC2.AbstractButton.TextUnderIcon }\n"
     "  QQC2.TabButton { icon.name: \"edit-find\"; text: \"Find\"; display: QQC2.AbstractButton.TextUnderIcon }\n"
     "  QQC2.TabButton { icon.name: \"configure\"; text: \"Settings\"; display: QQC2.AbstractButton.TextUnderIcon } }"},
    {"GlobalDrawer (closed) vs Drawer (closed)",
     "Item { Lumo.GlobalDrawer { modal: true; drawerOpen: false\n"
     "  actions: [ Lumo.Action { icon.name: \"go-home\"; text: \"Home\" }, Lumo.Action { icon.name: \"edit-find\"; text: \"Find\" },"
     " Lumo.Action { icon.name: \"configure\"; text: \"Settings\" } ] } }",
     "Item { QQC2.Drawer { width: 200; height: 400\n"
     "  Column { width: parent.width\n"
     "    QQC2.ItemDelegate { width: parent.width; icon.name: \"go-home\"; text: \"Home\" }\n"
     "    QQC2.ItemDelegate { width: parent.width; icon.name: \"edit-find\"; text: \"Find\" }\n"
     "    QQC2.ItemDelegate { width: parent.width; icon.name: \"configure\"; text: \"Settings\" } } } }"},
    {"BasicListItem vs ItemDelegate", "Lumo.BasicListItem { width: 320; text: \"Row \" + index; icon.name: \"document-edit\" }",
     "QQC2.ItemDelegate { width: 320; text: \"Row \" + index; icon.name: \"document-edit\" }"},
    {"CheckableListItem vs CheckDelegate", "Lumo.CheckableListItem { width: 320; text: \"Row \" + index; checked: index % 2 }",
     "QQC2.CheckDelegate { width: 320; text: \"Row \" + index; checked: index % 2 }"},
    {"ActionTextField vs TextField", "Lumo.ActionTextField { width: 320; placeholderText: \"Name\" }",
     "QQC2.TextField { width: 320; placeholderText: \"Name\" }"},
    {"Heading vs Label", "Lumo.Heading { text: \"Heading \" + index; level: 1 }",
     "QQC2.Label { text: \"Heading \" + index; font.pointSize: Qt.application.font.pointSize * 1.8 }"},
    {"Label vs Label", "Lumo.Label { text: \"Label \" + index }", "QQC2.Label { text: \"Label \" + index }"},
    {"Dialog (closed) vs Dialog (closed)",
     "Item { Lumo.Dialog { title: \"Title\"; standardButtons: QQC2.Dialog.Ok | QQC2.Dialog.Cancel; Lumo.Label { text: \"Body\" } } }",
     "Item { QQC2.Dialog { title: \"Title\"; standardButtons: QQC2.Dialog.Ok | QQC2.Dialog.Cancel; QQC2.Label { text: \"Body\" } } }"},
};

// Instances per frame for the creation figure, and instances held for the memory figure.
constexpr int createdPerFrame = 20;
constexpr int heldForMemory = 100;

// The QObjects made while installed and still alive, through Qt's own hook for tools.
std::unordered_set<QObject *> *living = nullptr;
void addObject(QObject *object)
{
    living->insert(object);
}
void removeObject(QObject *object)
{
    living->erase(object);
}
class ObjectCounter
{
public:
    ObjectCounter()
        : m_add(qtHookData[QHooks::AddQObject])
        , m_remove(qtHookData[QHooks::RemoveQObject])
    {
        living = &m_living;
        qtHookData[QHooks::AddQObject] = reinterpret_cast<quintptr>(&addObject);
        qtHookData[QHooks::RemoveQObject] = reinterpret_cast<quintptr>(&removeObject);
    }
    ~ObjectCounter()
    {
        qtHookData[QHooks::AddQObject] = m_add;
        qtHookData[QHooks::RemoveQObject] = m_remove;
        living = nullptr;
    }
    int count() const
    {
        return int(m_living.size());
    }
    // The living objects by class, most common first.
    QString byClass() const
    {
        std::map<QByteArray, int> classes;
        for (QObject *object : m_living) {
            ++classes[object->metaObject()->className()];
        }
        std::vector<std::pair<int, QByteArray>> sorted;
        for (const auto &entry : classes) {
            sorted.push_back({entry.second, entry.first});
        }
        std::sort(sorted.rbegin(), sorted.rend());
        QStringList lines;
        for (const auto &entry : sorted) {
            lines << QStringLiteral("%1 %2").arg(entry.first, 6).arg(QString::fromLatin1(entry.second));
        }
        return lines.join(QLatin1Char('\n'));
    }

private:
    std::unordered_set<QObject *> m_living;
    quintptr m_add;
    quintptr m_remove;
};

QByteArray document(const char *item, int count)
{
    return QByteArray("import QtQuick 2.15\nimport QtQuick.Controls 2.15 as QQC2\nimport org.zeq.lumorana 2.20 as Lumo\n"
                      "Column { Repeater { model: ")
        + QByteArray::number(count) + "\n" + item + "\n} }\n";
}

class Side
{
public:
    Side(QQmlEngine &engine, QQuickWindow &window, const char *item)
        : m_window(window)
        , m_frame(&engine)
        , m_held(&engine)
    {
        m_frame.setData(document(item, createdPerFrame), QUrl(QStringLiteral("frame.qml")));
        m_held.setData(document(item, heldForMemory), QUrl(QStringLiteral("held.qml")));
        if (!m_frame.isReady() || !m_held.isReady()) {
            qFatal("%s%s", qPrintable(m_frame.errorString()), qPrintable(m_held.errorString()));
        }
    }

    // Milliseconds from creating the instances to their first frame read back.
    double frame()
    {
        QElapsedTimer timer;
        timer.start();
        std::unique_ptr<QQuickItem> root = create(m_frame);
        m_window.grabWindow();
        const double ms = timer.nsecsElapsed() / 1e6;
        clear(std::move(root));
        return ms;
    }

    // QObjects per instance alive while the instances are shown (by class with
    // LUMORANA_BENCH_OBJECTS set).
    double objects(const char *side)
    {
        std::unique_ptr<QQuickItem> root;
        double perInstance = 0;
        {
            ObjectCounter counter;
            root = create(m_held);
            m_window.grabWindow();
            perInstance = double(counter.count()) / heldForMemory;
            if (qEnvironmentVariableIsSet("LUMORANA_BENCH_OBJECTS")) {
                qInfo("%s, objects alive for %d instances:\n%s", side, heldForMemory, qPrintable(counter.byClass()));
            }
        }
        clear(std::move(root));
        return perInstance;
    }

    // Heap bytes per instance while the instances are shown.
    double memory()
    {
        // What earlier rounds let go is freed first, so that neither side's figure is lowered by
        // memory the other gave back while it was measured.
        m_frame.engine()->collectGarbage();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        malloc_trim(0);
        const qint64 before = LumoranaBench::heapInUse();
        std::unique_ptr<QQuickItem> root = create(m_held);
        m_window.grabWindow();
        const double bytes = double(LumoranaBench::heapInUse() - before) / heldForMemory;
        clear(std::move(root));
        return bytes;
    }

private:
    std::unique_ptr<QQuickItem> create(QQmlComponent &component)
    {
        std::unique_ptr<QQuickItem> root(qobject_cast<QQuickItem *>(component.create()));
        if (!root) {
            qFatal("%s", qPrintable(component.errorString()));
        }
        root->setParentItem(m_window.contentItem());
        return root;
    }
    void clear(std::unique_ptr<QQuickItem> root)
    {
        root.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_window.grabWindow();
    }

    QQuickWindow &m_window;
    QQmlComponent m_frame;
    QQmlComponent m_held;
};
}

class BenchComponents : public QObject
{
    Q_OBJECT

    QQmlEngine m_engine;
    QQuickWindow m_window;

    QString style() const
    {
        const QString style = qEnvironmentVariable("QT_QUICK_CONTROLS_STYLE");
        return style.isEmpty() ? QStringLiteral("Default") : style;
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_engine.addImportPath(QStringLiteral(LUMORANA_QML_IMPORT_DIR));
        m_window.resize(400, 800);
        m_window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&m_window));
    }

    void pairs_data()
    {
        QTest::addColumn<int>("pair");
        for (int i = 0; i < int(std::size(::pairs)); ++i) {
            QTest::newRow(::pairs[i].name) << i;
        }
    }
    void pairs()
    {
        QFETCH(int, pair);
        const Pair &p = ::pairs[pair];
        Side project(m_engine, m_window, p.project);
        Side peer(m_engine, m_window, p.peer);

        const QByteArray only = qgetenv("LUMORANA_BENCH_ONLY");
        if (!only.isEmpty()) {
            if (!only.startsWith(p.name)) {
                QSKIP("another pair is profiled");
            }
            Side &side = only.endsWith("peer") ? peer : project;
            for (int i = 0; i < 20; ++i) {
                side.frame();
            }
            return;
        }

        // Warm: the types compiled, the pictures and glyphs each side shows loaded.
        for (int i = 0; i < 2; ++i) {
            project.frame();
            peer.frame();
            project.memory();
            peer.memory();
        }
        const auto [ours, theirs] = LumoranaBench::interleaved([&] { return project.frame(); }, [&] { return peer.frame(); },
                                                               LumoranaBench::rounds() * 5);
        LumoranaBench::reportPair(QStringLiteral("%1, %2 created to a frame (%3)").arg(QString::fromLatin1(p.name)).arg(createdPerFrame).arg(style()),
                                  ours, theirs, QStringLiteral("ms"));
        // The heap figure wavers more than the time: never fewer than five rounds.
        const auto [ourBytes, theirBytes] = LumoranaBench::interleaved([&] { return project.memory(); }, [&] { return peer.memory(); },
                                                                       std::max(5, LumoranaBench::rounds()));
        LumoranaBench::reportPair(QStringLiteral("%1, memory per instance (%2)").arg(QString::fromLatin1(p.name), style()), ourBytes,
                                  theirBytes, QStringLiteral("bytes"));
        // Counted apart, untimed: counting costs the side that makes more objects more.
        LumoranaBench::reportPair(QStringLiteral("%1, QObjects per instance (%2)").arg(QString::fromLatin1(p.name), style()),
                                  project.objects("project"), peer.objects("peer"), QStringLiteral("objects"));
        QVERIFY(ours > 0 && theirs > 0 && ourBytes > 0 && theirBytes > 0);
    }
};

int main(int argc, char **argv)
{
    // Every frame on this thread, where the timer runs and a profiler looks.
    qputenv("QSG_RENDER_LOOP", "basic");
    QGuiApplication app(argc, argv);
    BenchComponents bench;
    return QTest::qExec(&bench, argc, argv);
}

#include "bench_components.moc"

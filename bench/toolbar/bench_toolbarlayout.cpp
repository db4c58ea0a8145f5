// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#include "lumoranabench.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickRenderControl>
#include <QQuickWindow>
#include <QTest>

#include <memory>

namespace
{
// N actions of 40 pixels each, in a ToolBarLayout or in a RowLayout holding the same items.
// "ToolBarLayout keep" marks every action KeepVisible, so that those not fitting make room.
QByteArray source(const QByteArray &kind, int count)
{
    // The kind picks the page by prefix and the hint by suffix: "ToolBarLayout keep" takes the
    // first branch with hint 2, plain "ToolBarLayout" the same branch with hint 0, and other kinds
    // fall through to the RowLayout.
    const QByteArray n = QByteArray::number(count);
    if (kind.startsWith("ToolBarLayout")) {
        const QByteArray hint = kind.endsWith("keep") ? "2" : "0";
        QByteArrayList actions;
        for (int i = 0; i < count; ++i) {
            actions << "QtObject { property int displayHint: " + hint + " }";
        }
        return "import QtQuick 2.15\nimport org.zeq.lumorana 2.14 as Lumo\n"
               "Lumo.ToolBarLayout { spacing: 2; height: 30\n"
               "  fullDelegate: Rectangle { implicitWidth: 40; implicitHeight: 30 }\n"
               "  iconDelegate: Rectangle { implicitWidth: 20; implicitHeight: 30 }\n"
               "  moreButton: Rectangle { implicitWidth: 30; implicitHeight: 30 }\n"
               "  actions: ["
            + actions.join(",\n") + "]\n}";
    }
    return "import QtQuick 2.15\nimport QtQuick.Layouts 1.15\n"
           "RowLayout { spacing: 2; height: 30\n"
           "  Repeater { model: "
        + n + "; Rectangle { implicitWidth: 40; implicitHeight: 30 } }\n}";
}
}

class BenchToolBarLayout : public QObject
{
    Q_OBJECT

    QQmlEngine m_engine;
    QQuickRenderControl m_control;
    // Declared after the render control it is built on, so that it is destroyed before it.
    std::unique_ptr<QQuickWindow> m_window;

    // One layout pass per width change, run through the window's polish step.
    std::unique_ptr<QQuickItem> create(const QByteArray &kind, int count)
    {
        QQmlComponent component(&m_engine);
        component.setData(source(kind, count), QUrl(QStringLiteral("bench.qml")));
        std::unique_ptr<QQuickItem> item(qobject_cast<QQuickItem *>(component.create()));
        if (!item) {
            qWarning() << component.errors();
            // Null here; the tests check for it with QVERIFY before using the item.
            return item;
        }
        // Sets the visual parent only: the returned pointer still owns the item. Without a window
        // the polish calls below would not reach it.
        item->setParentItem(m_window->contentItem());
        // 42 is an item's 40 pixels plus the spacing of 2. Ten items need 10 * 40 + 9 * 2 = 418
        // pixels and get 420, so they all fit.
        item->setWidth(count * 42);
        m_control.polishItems();
        m_control.polishItems();
        return item;
    }
    void pass(QQuickItem *item, int count, int step)
    {
        // Alternate between room for everything and room for half of it.
        item->setWidth(step % 2 ? count * 42 : count * 21);
        // The window is never shown, so polishing has to be driven by hand; it belongs to the
        // measured pass.
        m_control.polishItems();
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_engine.addImportPath(QStringLiteral(LUMORANA_QML_IMPORT_DIR));
        m_window = std::make_unique<QQuickWindow>(&m_control);
    }

    void layoutPass_data()
    {
        QTest::addColumn<QByteArray>("kind");
        QTest::addColumn<int>("count");
        for (int count : {10, 100, 1000}) {
            for (const char *kind : {"ToolBarLayout", "RowLayout"}) {
                // The row name is also what selects a row on the command line. The kind is wrapped
                // in a QByteArray to match the type of its column.
                QTest::addRow("%s %d", kind, count) << QByteArray(kind) << count;
            }
        }
        // Sizes grow fourfold: from row to row a linear pass takes about 4 times as long, a
        // quadratic one about 16 times.
        for (int count : {1000, 4000, 16000}) {
            QTest::addRow("ToolBarLayout keep %d", count) << QByteArray("ToolBarLayout keep") << count;
        }
    }

    void layoutPass()
    {
        QFETCH(QByteArray, kind);
        QFETCH(int, count);
        auto item = create(kind, count);
        QVERIFY(item);
        // A toolbar whose items are not all made yet would measure an early return.
        if (kind.startsWith("ToolBarLayout")) {
            // There is no spacing after the last item, hence the 2 taken off: 418 for ten actions.
            QCOMPARE(item->property("visibleWidth").toReal(), count * 42.0 - 2);
        }
        // Kept outside the macro, which may repeat its body, so that the width goes on alternating
        // between repetitions.
        int step = 0;
        QBENCHMARK {
            pass(item.get(), count, ++step);
        }
    }

    // Layout passes alone, for a profiler: LUMORANA_BENCH_PASSES=20000 perf record ... profile "ToolBarLayout 1000".
    void profile_data()
    {
        layoutPass_data();
    }
    void profile()
    {
        QFETCH(QByteArray, kind);
        QFETCH(int, count);
        const int passes = qEnvironmentVariableIntValue("LUMORANA_BENCH_PASSES");
        // An unset or non-numeric variable reads as 0 and skips too.
        if (passes <= 0) {
            QSKIP("set LUMORANA_BENCH_PASSES to profile");
        }
        auto item = create(kind, count);
        QVERIFY(item);
        for (int step = 0; step < passes; ++step) {
            pass(item.get(), count, step);
        }
    }

    // The same passes timed side by side, interleaved over rounds, over a range of sizes.
    void pairs_data()
    {
        QTest::addColumn<int>("count");
        for (int count : {10, 30, 100, 300, 1000, 3000}) {
            QTest::addRow("%d", count) << count;
        }
    }
    void pairs()
    {
        QFETCH(int, count);
        auto toolbar = create("ToolBarLayout", count);
        auto row = create("RowLayout", count);
        QVERIFY(toolbar && row);
        QCOMPARE(toolbar->property("visibleWidth").toReal(), count * 42.0 - 2);
        // Fewer passes for larger layouts keep the rounds affordable: 2010 for 10 items, 16 for
        // 3000. The count is even for all the sizes above, so a round ends on the wide step and
        // the next one, starting narrow at step 0, changes the width from its first pass.
        const int passes = 20000 / count + 10;
        auto timed = [&](QQuickItem *item) {
            QElapsedTimer timer;
            timer.start();
            for (int step = 0; step < passes; ++step) {
                pass(item, count, step);
            }
            // Microseconds per pass: 4,020,000 ns over 2010 passes gives 2. As the figure is not
            // negative, interleaved() uses it instead of its own timing of the whole call.
            return timer.nsecsElapsed() / 1e3 / passes;
        };
        // An odd number of rounds, 7 by default, makes the median a measured value, not the mean
        // of two.
        const auto [project, peer] = LumoranaBench::interleaved([&] { return timed(toolbar.get()); }, [&] { return timed(row.get()); },
                                                                LumoranaBench::rounds() * 2 + 1);
        LumoranaBench::reportPair(QStringLiteral("toolbar layout pass, %1 actions vs RowLayout").arg(count), project, peer,
                                  QStringLiteral("us"));
    }
};

int main(int argc, char **argv)
{
    // Has to happen before the application object exists, since that loads the platform plugin. A
    // platform set by the caller is kept.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    // Created after the application and so destroyed before it, along with its engine and window.
    BenchToolBarLayout bench;
    return QTest::qExec(&bench, argc, argv);
}

#include "bench_toolbarlayout.moc"

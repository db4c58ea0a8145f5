// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
// Scrolls a 10,000-row list from top to bottom with DelegateRecycler rows beside the same list
// with the view's own reuse (reuseItems) and with plain delegates, interleaved over rounds, both
// without rendering and rendered frame by frame. The recyclers sit in a plain view, which makes a
// recycler per row, and in a view that reuses its delegates too, which keeps them. Also counts,
// in a separate run of each side that is not timed, what each side makes: the rows plus, for the
// recycler, the wrapper items around them, and every QObject.
#include "lumoranabench.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

// Qt's hook for tools: no public API sees every QObject being made.
#include <private/qhooks_p.h>

#include <memory>

namespace
{
struct Scroll {
    double milliseconds = 0.0;
    int objects = 0; // rows and wrappers made
    int qobjects = 0; // every QObject made while scrolling
};

// Counts every QObject constructed while installed, through Qt's own hook for tools.
int constructed = 0;
void countObject(QObject *)
{
    ++constructed;
}
class ObjectCounter
{
public:
    ObjectCounter()
        : m_previous(qtHookData[QHooks::AddQObject])
    {
        constructed = 0;
        qtHookData[QHooks::AddQObject] = reinterpret_cast<quintptr>(&countObject);
    }
    ~ObjectCounter()
    {
        qtHookData[QHooks::AddQObject] = m_previous;
    }

private:
    quintptr m_previous;
};

// What a run counts besides the rows. Counting costs the side that makes more objects more, and
// counting wrappers adds a handler to each: such runs are not timed, and each counts one thing,
// so that the wrappers' counting makes no QObject that is counted.
enum class Count { Nothing, QObjects, Wrappers };

// One scroll from top to bottom in a fresh engine, so that no side inherits the other's pool.
// Rendered, every step is one frame on this thread.
Scroll scroll(const QString &mode, bool heavy, bool rendered, int rows, Count count = Count::Nothing)
{
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral(LUMORANA_QML_IMPORT_DIR));
    QQmlComponent component(&engine, QUrl::fromLocalFile(QStringLiteral(BENCH_DATA_DIR "/scrolllist.qml")));
    std::unique_ptr<QObject> object(component.createWithInitialProperties(
        {{QStringLiteral("mode"), mode}, {QStringLiteral("heavy"), heavy}, {QStringLiteral("counting"), count == Count::Wrappers}}));
    auto view = qobject_cast<QQuickItem *>(object.get());
    if (!view) {
        qFatal("%s", qPrintable(component.errorString()));
    }
    view->setProperty("model", rows);
    QQuickWindow window;
    window.resize(360, 640);
    view->setParentItem(window.contentItem());
    std::unique_ptr<QSignalSpy> swapped;
    if (rendered) {
        window.show();
        if (!QTest::qWaitForWindowExposed(&window)) {
            qFatal("window not exposed");
        }
        swapped = std::make_unique<QSignalSpy>(&window, &QQuickWindow::frameSwapped);
        window.update();
        swapped->wait();
    }
    QCoreApplication::processEvents();

    const qreal end = view->property("contentHeight").toReal() - view->height();
    std::unique_ptr<ObjectCounter> counter(count == Count::QObjects ? new ObjectCounter : nullptr);
    QElapsedTimer timer;
    timer.start();
    for (qreal y = 0; y <= end; y += 48) {
        view->setProperty("contentY", y);
        if (rendered) {
            window.update();
            swapped->wait();
        } else {
            QCoreApplication::processEvents();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    Scroll result;
    result.milliseconds = timer.nsecsElapsed() / 1e6;
    result.qobjects = counter ? constructed : 0;
    counter.reset();
    result.objects = view->property("created").toInt() + view->property("wrappers").toInt();
    if (view->property("created").toInt() <= 0 || view->property("contentY").toReal() < end - 48) {
        qFatal("%s did not scroll", qPrintable(mode));
    }
    return result;
}
}

class BenchDelegateRecycler : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void scroll_data()
    {
        QTest::addColumn<QString>("project");
        QTest::addColumn<QString>("peer");
        QTest::addColumn<bool>("heavy");
        QTest::addColumn<bool>("rendered");
        QTest::addColumn<int>("rows");
        const QList<QPair<const char *, const char *>> pairs = {
            {"reusingRecycler", "reuseItems"},
            {"recycler", "reuseItems"},
            {"recycler", "plain"},
        };
        for (bool heavy : {false, true}) {
            for (const auto &pair : pairs) {
                QTest::addRow("%s %s vs %s", heavy ? "heavy" : "light", pair.first, pair.second)
                    << QString::fromLatin1(pair.first) << QString::fromLatin1(pair.second) << heavy << false << 10000;
            }
        }
        // Rendering every step is slow on a software GL: a shorter list shows the same per-row cost.
        for (const char *project : {"reusingRecycler", "recycler"}) {
            QTest::addRow("rendered %s vs reuseItems", project) << QString::fromLatin1(project) << QStringLiteral("reuseItems") << false << true << 300;
        }
    }

    void scroll()
    {
        QFETCH(QString, project);
        QFETCH(QString, peer);
        QFETCH(bool, heavy);
        QFETCH(bool, rendered);
        QFETCH(int, rows);
        const auto [ours, other] = LumoranaBench::interleaved(
            [&] {
                return ::scroll(project, heavy, rendered, rows).milliseconds;
            },
            [&] {
                return ::scroll(peer, heavy, rendered, rows).milliseconds;
            });
        const QString side = project == QLatin1String("recycler") ? QStringLiteral("recycler") : QStringLiteral("recycler in reuseItems view");
        const QString what = QStringLiteral("%1 %2 rows%3%4 vs %5")
                                 .arg(side)
                                 .arg(rows)
                                 .arg(heavy ? QStringLiteral(" heavy") : QString())
                                 .arg(rendered ? QStringLiteral(" rendered") : QString())
                                 .arg(peer);
        LumoranaBench::reportPair(what, ours, other, QStringLiteral("ms"));
        if (!rendered && !heavy) {
            const Scroll projectCount = ::scroll(project, heavy, rendered, rows, Count::Wrappers);
            const Scroll peerCount = ::scroll(peer, heavy, rendered, rows, Count::Wrappers);
            const Scroll projectObjects = ::scroll(project, heavy, rendered, rows, Count::QObjects);
            const Scroll peerObjects = ::scroll(peer, heavy, rendered, rows, Count::QObjects);
            LumoranaBench::reportPair(QStringLiteral("%1 %2 rows vs %3: rows+wrappers made").arg(side).arg(rows).arg(peer), projectCount.objects,
                                      peerCount.objects, QStringLiteral("items"));
            LumoranaBench::reportPair(QStringLiteral("%1 %2 rows vs %3: QObjects made").arg(side).arg(rows).arg(peer), projectObjects.qobjects,
                                      peerObjects.qobjects, QStringLiteral("objects"));
        }
        QVERIFY(ours > 0 && other > 0);
    }
};

int main(int argc, char **argv)
{
    // Frames rendered on this thread, so that each step is one measured frame.
    qputenv("QSG_RENDER_LOOP", "basic");
    QGuiApplication app(argc, argv);
    BenchDelegateRecycler bench;
    return QTest::qExec(&bench, argc, argv);
}

#include "bench_delegaterecycler.moc"

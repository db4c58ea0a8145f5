// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
// Frame cost of 1,000 shadowed rectangles beside what a user would pick instead: plain
// rectangles with radius and border (no shadow), and rectangles each with a DropShadow effect.
// Run it on the software back end too (QT_QUICK_BACKEND=software), where the items are painted.

#include "lumoranabench.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMap>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace
{
const int count = 1000;

const QByteArray shadowedScene = "ShadowedRectangle { anchors.fill: parent; radius: 5; color: \"#3daee9\"; border { width: 1; color: \"white\" } "
                                 "shadow { size: 4; yOffset: 1; color: Qt.rgba(0, 0, 0, 0.6) } }";
const QByteArray rectangleScene = "Rectangle { anchors.fill: parent; radius: 5; color: \"#3daee9\"; border { width: 1; color: \"white\" } }";
const QByteArray dropShadowScene =
    "Rectangle { id: r; anchors.fill: parent; radius: 5; color: \"#3daee9\"; border { width: 1; color: \"white\" } }\n"
    "DropShadow { anchors.fill: r; source: r; radius: 4; samples: 9; verticalOffset: 1; color: Qt.rgba(0, 0, 0, 0.6) }";

// The peer's module: Qt 6 carries the graphical effects in its Qt 5 compatibility module.
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
const QByteArray dropShadowImport = "import Qt5Compat.GraphicalEffects";
#else
const QByteArray dropShadowImport = "import QtGraphicalEffects 1.15";
#endif

QByteArray sceneOf(const QByteArray &delegate, const QByteArray &imports)
{
    return "import QtQuick 2.15\nimport QtQuick.Window 2.15\n" + imports
        + "\nWindow { width: 1000; height: 640; color: \"black\"; visible: true\n"
          "  Grid { x: 10; y: 10; columns: 40; spacing: 4\n"
          "    Repeater { objectName: \"repeater\"; model: "
        + QByteArray::number(count) + "\n      Item { width: 20; height: 20\n" + delegate + "\n      }\n    }\n  }\n}\n";
}
}

class BenchShadowedRectangle : public QObject
{
    Q_OBJECT

    QQmlEngine m_engine;
    // Milliseconds per frame of each scene, for the ratios at the end.
    QMap<QString, double> m_frameMs;

private Q_SLOTS:
    void initTestCase()
    {
        m_engine.addImportPath(QStringLiteral(LUMORANA_QML_IMPORT_DIR));
    }

    void frame_data()
    {
        QTest::addColumn<QByteArray>("scene");
        QTest::newRow("ShadowedRectangle") << sceneOf(shadowedScene, "import org.zeq.lumorana 2.12");
        QTest::newRow("Rectangle") << sceneOf(rectangleScene, QByteArray());
        QTest::newRow("Rectangle with DropShadow") << sceneOf(dropShadowScene, dropShadowImport);
    }
    void frame()
    {
        QFETCH(QByteArray, scene);
        QQmlComponent component(&m_engine);
        component.setData(scene, QUrl(QStringLiteral("bench.qml")));
        std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow *>(component.create()));
        QVERIFY2(window, qPrintable(component.errorString()));
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));

        QSignalSpy swapped(window.get(), &QQuickWindow::frameSwapped);
        // Settle: the first frames build the batches and compile the programs.
        for (int i = 0; i < 3; ++i) {
            window->update();
            QVERIFY(swapped.wait());
        }

        qint64 elapsed = 0;
        int frames = 0;
        QElapsedTimer timer;
        // The software renderer repaints only what changed: an opacity step on the root makes every
        // frame repaint every item, on both back ends alike.
        QQuickItem *root = window->contentItem();
        QBENCHMARK {
            timer.start();
            root->setOpacity(root->opacity() == 1.0 ? 0.999 : 1.0);
            window->update();
            QVERIFY(swapped.wait());
            elapsed += timer.nsecsElapsed();
            ++frames;
        }
        m_frameMs.insert(QString::fromUtf8(QTest::currentDataTag()), elapsed / 1e6 / frames);
    }

    // Frames per scene, interleaved: the shadowed rectangles against plain rectangles with radius
    // and border (less picture) and against rectangles with a DropShadow (the same picture).
    // Static frames repaint items made once; the rows "created each frame" make every item anew
    // before each frame, as a scrolled list or a page being pushed does, so that whatever an item
    // prepares on its first frame (a painted shadow, say) is paid every frame.
    void pairs_data()
    {
        QTest::addColumn<QByteArray>("peerName");
        QTest::addColumn<QByteArray>("peerScene");
        QTest::addColumn<bool>("created");
        QTest::newRow("Rectangle") << QByteArray("Rectangle") << sceneOf(rectangleScene, QByteArray()) << false;
        QTest::newRow("DropShadow") << QByteArray("Rectangle+DropShadow") << sceneOf(dropShadowScene, dropShadowImport) << false;
        QTest::newRow("Rectangle, created each frame") << QByteArray("Rectangle") << sceneOf(rectangleScene, QByteArray()) << true;
    }
    void pairs()
    {
        QFETCH(QByteArray, peerName);
        QFETCH(QByteArray, peerScene);
        QFETCH(bool, created);
        auto open = [this](const QByteArray &scene) {
            QQmlComponent component(&m_engine);
            component.setData(scene, QUrl(QStringLiteral("bench.qml")));
            std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow *>(component.create()));
            if (!window || !QTest::qWaitForWindowExposed(window.get())) {
                qFatal("%s", qPrintable(component.errorString()));
            }
            return window;
        };
        const QByteArray ourScene = sceneOf(shadowedScene, "import org.zeq.lumorana 2.12");
        // Milliseconds per frame over 20 frames, every item repainted each frame. The GPU back end
        // redraws the whole window each frame by itself; only the software one needs the opacity
        // step, which on the GPU would make plain rectangles rewrite their vertices.
        auto frames = [created](QQuickWindow *window) {
            // Asked once a window exists: before that the back end is not chosen yet.
            const bool software = QQuickWindow::sceneGraphBackend() == QLatin1String("software");
            QSignalSpy swapped(window, &QQuickWindow::frameSwapped);
            QQuickItem *root = window->contentItem();
            QObject *repeater = window->findChild<QObject *>(QStringLiteral("repeater"));
            for (int i = 0; i < 3; ++i) {
                window->update();
                swapped.wait();
            }
            QElapsedTimer timer;
            timer.start();
            for (int i = 0; i < 20; ++i) {
                if (created) {
                    repeater->setProperty("model", 0);
                    repeater->setProperty("model", count);
                }
                if (software) {
                    root->setOpacity(root->opacity() == 1.0 ? 0.999 : 1.0);
                }
                window->update();
                if (!swapped.wait()) {
                    qFatal("no frame");
                }
            }
            return timer.nsecsElapsed() / 1e6 / 20;
        };
        // One window at a time: two GL windows side by side slow each other's frames down.
        const auto [project, peer] = LumoranaBench::interleaved([&] { return frames(open(ourScene).get()); },
                                                                [&] { return frames(open(peerScene).get()); });
        const QString backend = QQuickWindow::sceneGraphBackend().isEmpty() ? QStringLiteral("GPU") : QQuickWindow::sceneGraphBackend();
        LumoranaBench::reportPair(QStringLiteral("ShadowedRectangle %1 %2frame (%3) vs %4")
                                      .arg(count)
                                      .arg(created ? QStringLiteral("created each ") : QString(), backend, QString::fromLatin1(peerName)),
                                  project, peer, QStringLiteral("ms"));
        QVERIFY(project > 0 && peer > 0);
    }

    void cleanupTestCase()
    {
        const double shadowed = m_frameMs.value(QStringLiteral("ShadowedRectangle"));
        if (shadowed <= 0.0) {
            return;
        }
        for (auto it = m_frameMs.cbegin(); it != m_frameMs.cend(); ++it) {
            qInfo("%-28s %8.3f ms per frame, %5.2f x ShadowedRectangle", qPrintable(it.key()), it.value(), it.value() / shadowed);
        }
    }
};

int main(int argc, char **argv)
{
    // Frames rendered on this thread, so that each update is one measured frame.
    qputenv("QSG_RENDER_LOOP", "basic");
    QGuiApplication app(argc, argv);
    BenchShadowedRectangle bench;
    return QTest::qExec(&bench, argc, argv);
}

#include "bench_shadowedrectangle.moc"

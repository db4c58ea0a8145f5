// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
// Shadowed textures created and destroyed in bulk while the threaded render loop draws them, with
// sources of their own and one shared source whose layer comes and goes: the render thread must
// never see a texture or node of an item that is gone. Bounded in time; the survivors are checked.

#include <testpackage.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <memory>

class TestShadowedTextureChurn : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void churn()
    {
        QQmlEngine engine;
        engine.addImportPath(LumoranaTest::importPath());
        QQmlComponent component(&engine);
        component.setData(R"(
import QtQuick 2.15
import QtQuick.Window 2.15
import org.zeq.lumorana 2.12
Window {
    width: 640; height: 480; visible: true; color: "black"
    property int round: 0
    property alias count: repeater.model
    property alias items: repeater.count
    Rectangle { id: shared; width: 40; height: 40; color: "blue"; layer.enabled: true; visible: false }
    Repeater {
        id: repeater
        model: 30
        ShadowedTexture {
            x: (index % 8) * 78 + 4; y: Math.floor(index / 8) * 90 + 4
            width: 70; height: 80; radius: 8; color: "#ff8000"
            shadow { size: 4; color: "white" }
            source: index % 3 == 0 ? shared : own
            property Item own: Rectangle { width: 40; height: 40; color: "blue"; layer.enabled: round % 3 != 0; visible: false }
        }
    }
}
)",
                          QUrl(QStringLiteral("churn.qml")));
        std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow *>(component.create()));
        QVERIFY2(window, qPrintable(component.errorString()));
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QCOMPARE(QString::fromLatin1(qgetenv("QSG_RENDER_LOOP")), QStringLiteral("threaded"));

        QQuickItem *shared = window->contentItem()->childItems().first();
        QVERIFY(QQmlProperty(shared, QStringLiteral("layer.enabled")).read().toBool());
        QElapsedTimer timer;
        timer.start();
        int round = 0;
        while (timer.elapsed() < 4000) {
            ++round;
            window->setProperty("round", round);
            window->setProperty("count", round % 2 ? 30 : 7);
            QQmlProperty(shared, QStringLiteral("layer.enabled")).write(round % 5 != 0);
            QTest::qWait(5);
        }

        // The last frame after the churn draws every survivor: a texture where the source has a
        // layer (the shared one has it again), the plain fill where it has none.
        QQmlProperty(shared, QStringLiteral("layer.enabled")).write(true);
        window->setProperty("round", 3);
        window->setProperty("count", 8);
        QCOMPARE(window->property("items").toInt(), 8);
        const auto centre = [&window](const QImage &image, int index) {
            return QColor(image.pixel(index * 78 + 4 + 35, 4 + 40));
        };
        QImage image;
        QTRY_VERIFY((image = window->grabWindow(), centre(image, 0) == QColor(Qt::blue) && centre(image, 3) == QColor(Qt::blue)));
        QCOMPARE(centre(image, 1), QColor(255, 128, 0));
        QCOMPARE(centre(image, 2), QColor(255, 128, 0));
        QVERIFY(round > 50);
    }
};

int main(int argc, char **argv)
{
    qputenv("QSG_RENDER_LOOP", "threaded");
    QGuiApplication app(argc, argv);
    TestShadowedTextureChurn test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_shadowedtexturechurn.moc"

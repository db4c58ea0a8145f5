// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
// Shows a heading of the style and checks that it was drawn; exits with 0 only then.
#include <QGuiApplication>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <cstdio>

#ifdef CONSUMER_EMBEDDED
#include <Lumorana/styleselector.h>
#include <Lumorana/units.h>
#endif

// Builds a small window from inline QML, looks up its heading by object name and, once a frame has
// been swapped, counts the dark pixels in the heading's part of a window grab. The frame handler
// stores the verdict and ends the event loop, after which main returns it. Failures before the
// loop return 1, or 2 for the units check of the embedded build.
int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QQmlEngine engine;
    // Installed below a prefix of its own, the module is not in Qt's QML directory.
    engine.addImportPath(QStringLiteral(LUMORANA_QML_DIR));

#ifdef CONSUMER_EMBEDDED
    const QUrl heading = Lumorana::StyleSelector::componentUrl(QStringLiteral("Heading.qml"));
    std::printf("heading file: %s\n", qPrintable(heading.toString()));
    Lumorana::Units units;
    if (units.gridUnit() <= 0) {
        return 2;
    }
#endif

    QQmlComponent component(&engine);
    component.setData("import QtQuick 2.15\n"
                      "import QtQuick.Window 2.15\n"
                      "import org.zeq.lumorana 2.20 as Lumo\n"
                      "Window {\n"
                      "    width: 400; height: 120; visible: true; color: \"white\"\n"
                      "    Lumo.Heading { objectName: \"heading\"; x: 10; y: 10; width: 380\n"
                      "        text: \"\\u2588\\u2588\\u2588\\u2588\"; color: \"black\" }\n"
                      "}\n",
                      QUrl(QStringLiteral("consumer.qml")));
    QScopedPointer<QObject> root(component.create());
    // A failed creation gives null, which the cast passes on, so one check covers both that and a
    // root that is no window.
    auto window = qobject_cast<QQuickWindow *>(root.data());
    if (!window) {
        std::printf("could not create the window: %s\n", qPrintable(component.errorString()));
        return 1;
    }
    auto item = window->findChild<QQuickItem *>(QStringLiteral("heading"));
    // A plain Qt Quick Controls label has no heading level; the style's Heading has one.
    if (!item || !item->property("level").isValid()) {
        std::printf("the heading is not the style's\n");
        return 1;
    }

    // Starts as a failure, so running into the timeout below returns 1.
    int result = 1;
    bool checked = false;
    // The signal can come from the render thread; queued with app as context, the handler runs on
    // the GUI thread, where grabWindow() must be called.
    QObject::connect(window, &QQuickWindow::frameSwapped, &app, [&] {
        if (checked) {
            return;
        }
        checked = true;
        const QImage image = window->grabWindow();
        // Clipping keeps pixel() inside the image; without overlap the rectangle is empty and the
        // loops count nothing.
        const QRect area = item->mapRectToScene(QRectF(0, 0, item->width(), item->height())).toRect() & image.rect();
        int dark = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                dark += qGray(image.pixel(x, y)) < 64;
            }
        }
        std::printf("heading drawn with %d dark pixels\n", dark);
        // 50 dark pixels still fail, 51 pass.
        result = dark > 50 ? 0 : 1;
        app.quit();
    }, Qt::QueuedConnection);
    QTimer::singleShot(30000, &app, &QCoreApplication::quit);
    app.exec();
    return result;
}

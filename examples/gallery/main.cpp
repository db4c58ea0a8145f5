// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#include "screenshooter.h"

#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTextStream>

// Loads the gallery window from QML and, when --screenshots is given, hands it to a Screenshooter
// that walks the pages and ends the event loop itself. The order of the steps matters: the message
// collector goes in before the engine loads, so that warnings from loading are caught too, and the
// controls style is chosen before any QML is loaded. A folder that cannot be made, or QML that
// yields no window, ends the program with 1 before the event loop starts.
int main(int argc, char *argv[])
{
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    // Always on in Qt 6, where the attribute is deprecated.
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
#endif
    QGuiApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("lumorana-gallery"));
    app.setApplicationDisplayName(QStringLiteral("Lumorana Gallery"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Shows what the Lumorana components draw, one page per area."));
    parser.addHelpOption();
    const QCommandLineOption screenshots(QStringLiteral("screenshots"),
                                         QStringLiteral("Render every page to a PNG in <directory>, then quit."),
                                         QStringLiteral("directory"));
    parser.addOption(screenshots);
    const QCommandLineOption schemes(QStringLiteral("schemes"),
                                     QStringLiteral("The colour schemes to draw the pages in, comma-separated (default: light,dark)."),
                                     QStringLiteral("names"), QStringLiteral("light,dark"));
    parser.addOption(schemes);
    parser.process(app);

    const bool screenshotMode = parser.isSet(screenshots);
    QDir directory;
    if (screenshotMode) {
        Screenshooter::installMessageCollector();
        directory.setPath(QDir::current().absoluteFilePath(parser.value(screenshots)));
        if (!directory.mkpath(QStringLiteral("."))) {
            QTextStream(stderr) << "Cannot create " << directory.path() << Qt::endl;
            return 1;
        }
    }

    // Plain controls as the components draw theirs, unless the environment picks another style.
    if (qEnvironmentVariableIsEmpty("QT_QUICK_CONTROLS_STYLE")) {
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
        // Qt 5 looks for a style folder under QtQuick/Controls.2 of the style paths.
        QQuickStyle::addStylePath(QStringLiteral(LUMORANA_QML_BUILD_DIR "/QtQuick/Controls.2"));
#endif
        QQuickStyle::setStyle(QStringLiteral("Lumorana"));
    }

    QQmlApplicationEngine engine;
    // Run from the build tree, the module is in the build's import directory.
    engine.addImportPath(QStringLiteral(LUMORANA_QML_BUILD_DIR));
    // Set before load(), as bindings evaluated while Main.qml is being built may already read it.
    engine.rootContext()->setContextProperty(QStringLiteral("galleryScreenshotMode"), screenshotMode);
    engine.load(QUrl(QStringLiteral("qrc:/gallery/Main.qml")));
    // load() returns nothing, so a failure shows only as an empty list of root objects.
    if (engine.rootObjects().isEmpty()) {
        return 1;
    }
    auto window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
    if (!window) {
        return 1;
    }

    if (screenshotMode) {
        // Empty parts are dropped: "light,,dark" gives two schemes, and "," alone falls back to
        // light. With an empty list the run would end at once, without a single shot.
        QStringList shotSchemes = parser.value(schemes).split(QLatin1Char(','), Qt::SkipEmptyParts);
        if (shotSchemes.isEmpty()) {
            shotSchemes << QStringLiteral("light");
        }
        // The application owns the shooter, which then works from timers inside exec().
        auto shooter = new Screenshooter(window, directory, shotSchemes, &app);
        shooter->start();
    }
    return app.exec();
}

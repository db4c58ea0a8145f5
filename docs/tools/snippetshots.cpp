// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
// Draws the pictures of the API reference: each example of docs/snippets as it looks, at a
// phone's width in tablet mode and at the example's own width in the desktop form, in the light
// and the dark colour scheme. The reference is built from these, so its pictures always show
// what the page's own example does today.
//
//   lumorana-snippetshots --import <qml dir> --output <dir> <snippet.qml>...
//
// Writes <Name>-phone-light.png, <Name>-phone-dark.png, <Name>-desktop-light.png and
// <Name>-desktop-dark.png for each snippet <Name>.qml. Exits with 1 when an example does not load
// or a picture cannot be saved.
#include <appearance.h>
#include <tabletmodewatcher.h>

#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScopedPointer>

namespace
{
// The width of a common phone held upright.
constexpr int phoneWidth = 360;

// Lets the example settle: pictures and icons load, layouts run and the scene is drawn. The
// window draws only what changed, so the example has settled once a frame has been drawn and
// none followed for a while (an endless animation is cut short).
void settle(QQuickWindow *window)
{
    QElapsedTimer sinceFrame;
    const auto connection = QObject::connect(window, &QQuickWindow::frameSwapped, window, [&sinceFrame] { sinceFrame.start(); });
    QElapsedTimer timer;
    timer.start();
    window->requestUpdate();
    while ((!sinceFrame.isValid() || sinceFrame.elapsed() < 80) && timer.elapsed() < 2000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    QObject::disconnect(connection);
}
}

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOption({QStringLiteral("import"), QStringLiteral("QML import folder of the built module."), QStringLiteral("dir")});
    parser.addOption({QStringLiteral("output"), QStringLiteral("Folder for the pictures."), QStringLiteral("dir")});
    parser.addPositionalArgument(QStringLiteral("snippets"), QStringLiteral("Example files to draw."));
    parser.process(app);
    const QDir output(parser.value(QStringLiteral("output")));
    if (!QDir().mkpath(output.path()) || parser.positionalArguments().isEmpty()) {
        parser.showHelp(2);
    }

    QQmlEngine engine;
    if (parser.isSet(QStringLiteral("import"))) {
        engine.addImportPath(parser.value(QStringLiteral("import")));
    }
    // An example rooted on an Item stands on the scheme's window colour, as it would in an
    // application window.
    QQmlComponent backdropComponent(&engine);
    backdropComponent.setData("import QtQuick 2.15\nimport org.zeq.lumorana 2.20 as Lumo\n"
                              "Rectangle { color: Lumo.Theme.backgroundColor }\n",
                              QUrl());
    if (!backdropComponent.isReady()) {
        qCritical().noquote() << backdropComponent.errorString();
        return 1;
    }

    struct Form {
        const char *name;
        bool tablet;
    };
    const Form forms[] = {{"phone", true}, {"desktop", false}};
    struct Scheme {
        const char *name;
        Lumorana::Appearance::ColorScheme scheme;
    };
    const Scheme schemes[] = {{"light", Lumorana::Appearance::Light}, {"dark", Lumorana::Appearance::Dark}};

    QQuickWindow itemWindow;
    itemWindow.setFlags(Qt::FramelessWindowHint);
    int failures = 0;
    for (const QString &file : parser.positionalArguments()) {
        const QString name = QFileInfo(file).completeBaseName();
        QQmlComponent component(&engine, QUrl::fromLocalFile(QFileInfo(file).absoluteFilePath()));
        if (!component.isReady()) {
            qCritical().noquote() << component.errorString();
            ++failures;
            continue;
        }
        for (const Form &form : forms) {
            Lumorana::TabletModeWatcher::self()->setTabletMode(form.tablet);
            for (const Scheme &scheme : schemes) {
                Lumorana::Appearance::self()->setColorScheme(scheme.scheme);
                QScopedPointer<QObject> backdrop(backdropComponent.create());
                QScopedPointer<QObject> root(component.create());
                if (!root) {
                    qCritical().noquote() << component.errorString();
                    ++failures;
                    continue;
                }
                QQuickWindow *window = qobject_cast<QQuickWindow *>(root.data());
                auto item = qobject_cast<QQuickItem *>(root.data());
                const QSize natural = window ? window->size() : item ? QSize(int(item->width()), int(item->height())) : QSize();
                const QSize size(form.tablet ? phoneWidth : natural.width(), qMax(1, natural.height()));
                if (item) {
                    auto back = qobject_cast<QQuickItem *>(backdrop.data());
                    back->setSize(size);
                    back->setParentItem(itemWindow.contentItem());
                    item->setParentItem(back);
                    item->setWidth(size.width());
                    window = &itemWindow;
                }
                if (!window) {
                    qCritical().noquote() << file << "has neither an Item nor a Window at its root";
                    ++failures;
                    break;
                }
                window->resize(size);
                window->show();
                settle(window);
                const QString picture = output.filePath(QStringLiteral("%1-%2-%3.png").arg(name, QLatin1String(form.name), QLatin1String(scheme.name)));
                const QImage image = window->grabWindow();
                if (image.isNull() || !image.save(picture)) {
                    qCritical().noquote() << "Could not draw" << picture;
                    ++failures;
                }
                if (window != &itemWindow) {
                    window->hide();
                }
                root.reset();
                backdrop.reset();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            }
        }
    }
    return failures ? 1 : 0;
}

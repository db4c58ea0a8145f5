// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
// Starts an application the way a scenario asks, loads the module and prints, as JSON, what the
// module frame decided. Translations are loaded once per process and the settings are read once
// per process, so every scenario needs a process of its own.
#include <QCoreApplication>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLibrary>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QThread>
#include <QTranslator>
#include <cstdio>
#include <cstdlib>
// Only a QSystemLocale's lifetime makes Qt read the system locale again inside a running process.
#include <private/qlocale_p.h>

static QJsonArray s_messages;

static void collect(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type != QtDebugMsg && type != QtInfoMsg) {
        s_messages.append(message);
    }
}

static bool loadPluginLibrary()
{
    QLibrary library(QStringLiteral(LUMORANA_PLUGIN_PATH));
    return library.load();
}

// The languages of the installed catalogues, oldest first.
static QJsonArray installedLanguages()
{
    QJsonArray languages;
    const auto translators = QCoreApplication::instance()->findChildren<QTranslator *>(QString(), Qt::FindDirectChildrenOnly);
    for (QTranslator *translator : translators) {
        languages.append(translator->filePath().section(QLatin1Char('/'), -3, -3));
    }
    return languages;
}

static QJsonObject state(QObject *root)
{
    QJsonObject out;
    out[QStringLiteral("locale")] = QLocale::system().name();
    out[QStringLiteral("translators")] = installedLanguages();
    out[QStringLiteral("top")] = QCoreApplication::translate("Probe", "top");
    out[QStringLiteral("qmlTop")] = root ? root->property("top").toString() : QString();
    // The lines are constant for QML, so they are read afresh here.
    QObject *settings = root ? qvariant_cast<QObject *>(root->property("settings")) : nullptr;
    out[QStringLiteral("info")] = settings ? settings->property("information").toStringList().value(0) : QString();
    return out;
}

int main(int argc, char **argv)
{
    qInstallMessageHandler(collect);
    QStringList args;
    for (int i = 1; i < argc; ++i) {
        args << QString::fromLocal8Bit(argv[i]);
    }
    QJsonObject out;

    if (args.contains(QStringLiteral("--early"))) {
        // A library loaded before the application object exists starts its work with it.
        out[QStringLiteral("loaded")] = loadPluginLibrary();
    }
    QGuiApplication app(argc, argv);
    if (args.contains(QStringLiteral("--thread"))) {
        bool loaded = false;
        QThread *thread = QThread::create([&loaded] {
            loaded = loadPluginLibrary();
        });
        thread->start();
        thread->wait();
        delete thread;
        out[QStringLiteral("loaded")] = loaded;
        // Nothing runs on the worker: the load waits for the application thread's events.
        out[QStringLiteral("beforeThreadEvents")] = installedLanguages();
        QCoreApplication::processEvents();
    }

    QQmlEngine engine;
    engine.addImportPath(QStringLiteral(LUMORANA_QML_IMPORT_DIR));
    QQmlComponent component(&engine);
    component.setData("import QtQml 2.15\nimport org.zeq.lumorana 2.0\n"
                      "QtObject { property string top: qsTranslate(\"Probe\", \"top\")\n"
                      " property var settings: Settings\n"
                      " property int mouseWheelScrollLines: Settings.mouseWheelScrollLines\n"
                      " property bool hasPlatformMenuBar: Settings.hasPlatformMenuBar }\n",
                      QUrl(QStringLiteral("probe.qml")));
    QScopedPointer<QObject> root(component.create());
    if (!root) {
        out[QStringLiteral("error")] = component.errorString();
    }

    if (args.contains(QStringLiteral("--settings"))) {
        out[QStringLiteral("mouseWheelScrollLines")] = root ? root->property("mouseWheelScrollLines").toInt() : -1;
        out[QStringLiteral("hasPlatformMenuBar")] = root && root->property("hasPlatformMenuBar").toBool();
    }

    // The engine may load the plugin on its loader thread; the first load then waits for events.
    out[QStringLiteral("beforeEvents")] = installedLanguages();
    QCoreApplication::processEvents();
    QJsonArray states;
    states.append(state(root.data()));
    for (int i = 0; i + 1 < args.size(); ++i) {
        if (args.at(i) != QLatin1String("--change")) {
            continue;
        }
        // What the platform does when the user picks another language: new locale, then the event.
        qputenv("LC_ALL", args.at(i + 1).toLocal8Bit());
        {
            QSystemLocale refresh;
        }
        QEvent event(QEvent::LanguageChange);
        QCoreApplication::sendEvent(&app, &event);
        QCoreApplication::processEvents();
        states.append(state(root.data()));
    }
    out[QStringLiteral("states")] = states;
    out[QStringLiteral("messages")] = s_messages;

    std::fputs(QJsonDocument(out).toJson(QJsonDocument::Compact).constData(), stdout);
    return 0;
}

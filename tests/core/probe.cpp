// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
// Runs one start-up scenario in a fresh process and prints what the core library decided, as JSON.
// The style chain and the plugin search are computed once per process, so each scenario of the
// tests that use this needs a process of its own.
#include <lumoranapluginfactory.h>
#include <styleselector.h>
#include <units.h>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QResource>
#include <cstdio>

// Applies the command line options to the process, asks the library for its decisions and writes
// them to standard output as a single JSON object. The order is essential: bundle, style and
// library path must be in place before the first query, because that query fixes the style chain.
// The QML engine and the plugin factory come into play just with the units option. Log messages
// gather in this array from the first statement of main() and are put into the result last, so
// that they cover the steps before.
static QJsonArray s_messages;

// Keeps messages of other levels from any category, but debug messages just from the library's
// own, so a debug line from "default" is dropped while a warning from it stays. Nothing is passed
// on to standard error; the JSON is the one place where these messages appear.
static void collect(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtDebugMsg && qstrcmp(context.category, "vx.lumorana") != 0) {
        return;
    }
    QJsonObject m;
    // The category pointer may be null, hence the fallback to an empty name.
    m[QStringLiteral("category")] = QString::fromUtf8(context.category ? context.category : "");
    // Stored as the number of the enum value, which readers compare with QtWarningMsg and its
    // like.
    m[QStringLiteral("type")] = int(type);
    m[QStringLiteral("text")] = message;
    s_messages.append(m);
}

int main(int argc, char **argv)
{
    // Installed ahead of the application object so that messages from its construction are caught
    // too.
    qInstallMessageHandler(collect);
    QGuiApplication app(argc, argv);

    QCommandLineParser parser;
    parser.addOption({QStringLiteral("bundle"), QStringLiteral("resource bundle to register"), QStringLiteral("file")});
    parser.addOption({QStringLiteral("style"), QStringLiteral("Qt Quick Controls style"), QStringLiteral("name")});
    parser.addOption({QStringLiteral("later-style"), QStringLiteral("style set after the first query"), QStringLiteral("name")});
    parser.addOption({QStringLiteral("library-path"), QStringLiteral("library path to search first"), QStringLiteral("dir")});
    parser.addOption({QStringLiteral("component"), QStringLiteral("component file to resolve"), QStringLiteral("file")});
    parser.addOption({QStringLiteral("units"), QStringLiteral("ask the QML module for its Units")});
    parser.process(app);

    if (parser.isSet(QStringLiteral("bundle"))) {
        QResource::registerResource(parser.value(QStringLiteral("bundle")));
    }
    if (parser.isSet(QStringLiteral("style"))) {
        QQuickStyle::setStyle(parser.value(QStringLiteral("style")));
    }
    if (parser.isSet(QStringLiteral("library-path"))) {
        // Only the given folder, so that installed style plugins cannot interfere.
        QCoreApplication::setLibraryPaths({parser.value(QStringLiteral("library-path"))});
    }

    QJsonObject out;
    out[QStringLiteral("chain")] = QJsonArray::fromStringList(Lumorana::StyleSelector::styleChain());
    out[QStringLiteral("style")] = Lumorana::StyleSelector::style();
    QJsonObject urls;
    // The option may be given several times; each file name becomes a key in the urls object.
    for (const QString &file : parser.values(QStringLiteral("component"))) {
        urls[file] = Lumorana::StyleSelector::componentUrl(file).toString();
    }
    out[QStringLiteral("urls")] = urls;

    // Asks again after changing the style. A chain equal to the first one shows that the first
    // answer was kept.
    if (parser.isSet(QStringLiteral("later-style"))) {
        QQuickStyle::setStyle(parser.value(QStringLiteral("later-style")));
        out[QStringLiteral("laterChain")] = QJsonArray::fromStringList(Lumorana::StyleSelector::styleChain());
    }

    if (parser.isSet(QStringLiteral("units"))) {
        // Declared before the component and the object, so it is destroyed after them; both depend
        // on it.
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral(LUMORANA_QML_IMPORT_DIR));
        QQmlComponent component(&engine);
        component.setData("import QtQml 2.15\nimport org.zeq.lumorana 2.0\n"
                          "QtObject { property var units: Units }\n",
                          QUrl(QStringLiteral("probe.qml")));
        QScopedPointer<QObject> object(component.create());
        if (!object) {
            out[QStringLiteral("error")] = component.errorString();
        } else {
            // Null when the property holds no object. The three values below then read as an empty
            // class name, -1 and false, instead of the program crashing.
            auto units = qvariant_cast<QObject *>(object->property("units"));
            out[QStringLiteral("unitsClass")] = units ? QString::fromLatin1(units->metaObject()->className()) : QString();
            out[QStringLiteral("gridUnit")] = units ? units->property("gridUnit").toInt() : -1;
            out[QStringLiteral("unitsParentIsEngine")] = units && units->parent() == &engine;
        }
        // Reports the factory by class name, with an empty string standing for none found.
        auto factory = Lumorana::LumoranaPluginFactory::findPlugin();
        out[QStringLiteral("factory")] = factory ? QString::fromLatin1(factory->metaObject()->className()) : QString();
    }

    out[QStringLiteral("messages")] = s_messages;
    // The caller parses the whole of standard output, so anything else printed there would spoil
    // the JSON.
    std::fputs(QJsonDocument(out).toJson(QJsonDocument::Compact).constData(), stdout);
    return 0;
}

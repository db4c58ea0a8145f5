// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#include "lumoranapluginfactory.h"
#include "loggingcategory_p.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QPluginLoader>
#include <QQuickStyle>

namespace Lumorana
{
namespace
{
// Finds the current style's plugin factory among the files in Qt's library paths and keeps the
// result for the rest of the process.
LumoranaPluginFactory *s_factory = nullptr;
// Tells a search that found nothing from one not yet made, so a miss is not searched again.
bool s_searched = false;

// Returns the first match in library path order; within a directory the order is unspecified.
LumoranaPluginFactory *searchPlugin()
{
    const QString style = QQuickStyle::name();
    const QStringList libraryPaths = QCoreApplication::libraryPaths();
    for (const QString &path : libraryPaths) {
        QDir dir(path);
        const QStringList files = dir.entryList(QDir::Files, QDir::Unsorted);
        for (const QString &fileName : files) {
            // An empty style needs its own test because every name contains the empty string. The
            // match is case-sensitive and by substring, so "Foo" also accepts a file for
            // "FooDark".
            if (!fileName.startsWith(QLatin1String("libplugins_vx5_lumorana_")) || !QLibrary::isLibrary(fileName)
                || style.isEmpty() || !fileName.contains(style)) {
                continue;
            }
            // The loader is dropped without unloading: a found factory must stay alive.
            QPluginLoader loader(dir.absoluteFilePath(fileName));
            // Null when loading fails; the cast below then yields null too and the search goes on.
            QObject *instance = loader.instance();
            qCDebug(LumoranaLog) << "Loading style plugin from" << dir.absoluteFilePath(fileName);
            if (auto factory = qobject_cast<LumoranaPluginFactory *>(instance)) {
                return factory;
            }
        }
    }
    return nullptr;
}
}

LumoranaPluginFactory::LumoranaPluginFactory(QObject *parent)
    : QObject(parent)
{
}

LumoranaPluginFactory::~LumoranaPluginFactory() = default;

LumoranaPluginFactory *LumoranaPluginFactory::findPlugin()
{
    if (s_factory || s_searched) {
        return s_factory;
    }
    // Set before the search so that a plugin calling findPlugin() while it loads gets null instead
    // of starting a nested search.
    s_searched = true;
    s_factory = searchPlugin();
    return s_factory;
}

LumoranaPluginFactoryV2::LumoranaPluginFactoryV2(QObject *parent)
    : LumoranaPluginFactory(parent)
{
}

LumoranaPluginFactoryV2::~LumoranaPluginFactoryV2() = default;
}

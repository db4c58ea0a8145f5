// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#include "basicthemeinstance_p.h"
#include "appearance.h"
#include "basictheme_p.h"
#include "basicthemedefinition.h"
#include "compatibilitythemedefinition_p.h"
#include "loggingcategory_p.h"
#include "platformtheme_p.h"
#include "styleselector.h"

#include <QFile>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>

namespace Lumorana
{
Q_GLOBAL_STATIC(BasicThemeInstance, s_instance)

BasicThemeInstance::BasicThemeInstance()
{
    // The application's scheme and accent re-colour every theme through the same path as a
    // change of the definition.
    if (Appearance *appearance = Appearance::self()) {
        connect(appearance, &Appearance::darkChanged, this, &BasicThemeInstance::applyToWatchers);
        connect(appearance, &Appearance::accentColorChanged, this, &BasicThemeInstance::applyToWatchers);
    }
}

BasicThemeInstance::~BasicThemeInstance()
{
    delete m_definition;
    delete m_builtIn;
}

BasicThemeInstance *BasicThemeInstance::self()
{
    return s_instance();
}

void BasicThemeInstance::addWatcher(BasicTheme *theme)
{
    PlatformThemePrivate::get(theme)->basicThemeSlot = m_watchers.size();
    m_watchers.append(theme);
    ++m_liveWatchers;
}

void BasicThemeInstance::removeWatcher(BasicTheme *theme)
{
    int &slot = PlatformThemePrivate::get(theme)->basicThemeSlot;
    const int index = slot >= 0 && slot < m_watchers.size() && m_watchers.at(slot) == theme ? slot : m_watchers.indexOf(theme);
    slot = -1;
    if (index < 0) {
        return;
    }
    // A hole instead of a shift: trees of thousands of themes are destroyed one theme at a time.
    m_watchers[index] = nullptr;
    --m_liveWatchers;
    while (!m_watchers.isEmpty() && !m_watchers.constLast()) {
        m_watchers.removeLast();
    }
    if (m_watchers.size() > 16 && m_watchers.size() > 2 * m_liveWatchers) {
        int live = 0;
        for (BasicTheme *watcher : qAsConst(m_watchers)) {
            if (watcher) {
                PlatformThemePrivate::get(watcher)->basicThemeSlot = live;
                m_watchers[live++] = watcher;
            }
        }
        m_watchers.resize(live);
    }
}

BasicThemeDefinition *BasicThemeInstance::builtInDefinition()
{
    if (!m_builtIn) {
        m_builtIn = new BasicThemeDefinition;
    }
    m_builtInUsed = true;
    return m_builtIn;
}

BasicThemeDefinition *BasicThemeInstance::themeDefinition(QQmlEngine *engine)
{
    if (m_definition) {
        return m_definition;
    }
    // An item of the theme file asking for its Theme while the file is being created.
    if (m_loading) {
        return builtInDefinition();
    }
    BasicThemeDefinition *definition = loadDefinition(engine);
    if (!definition) {
        return builtInDefinition();
    }
    m_definition = definition;
    connect(m_definition, &BasicThemeDefinition::changed, this, &BasicThemeInstance::applyToWatchers);
    if (m_definition->darkScheme) {
        connect(m_definition->darkScheme, &BasicThemeDefinition::changed, this, &BasicThemeInstance::applyToWatchers);
    }
    // Themes that got the built-in colours in the meantime move over to the real definition.
    if (m_builtInUsed) {
        applyToWatchers();
    }
    return m_definition;
}

BasicThemeDefinition *BasicThemeInstance::loadDefinition(QQmlEngine *engine)
{
    const QUrl url = StyleSelector::componentUrl(QStringLiteral("Theme.qml"));
    QString path = url.toLocalFile();
    if (path.isEmpty() && url.scheme() == QLatin1String("qrc")) {
        path = QLatin1Char(':') + url.path();
    }

    // The file cannot be compiled without an engine; ask again once a theme has one. Until then
    // every theme asks: only whether the file exists, as opening a bundled one unpacks it.
    QFile file(path);
    const bool exists = file.exists();
    if (exists && !engine) {
        return nullptr;
    }
    if (!exists || !file.open(QIODevice::ReadOnly)) {
        qCDebug(LumoranaLog) << "No Theme file found, using default Basic theme";
        return new BasicThemeDefinition;
    }

    // Theme files written as singletons still load; the pragma line becomes an empty line so that
    // error messages keep their line numbers.
    QByteArray source = file.readAll();
    const QByteArray pragma("pragma Singleton\n");
    if (source.startsWith(pragma)) {
        source.replace(0, pragma.size(), "\n");
    }
    source.replace("\n" + pragma, "\n\n");

    m_loading = true;
    QQmlComponent component(engine);
    component.setData(source, url);
    QObject *object = component.create();
    m_loading = false;

    if (auto definition = qobject_cast<BasicThemeDefinition *>(object)) {
        return definition;
    }
    if (object) {
        qCWarning(LumoranaLog) << "Warning: Theme implementations should use Lumorana.BasicThemeDefinition for its root item";
        auto definition = new CompatibilityThemeDefinition(object);
        // The legacy object lives as long as its wrapper.
        object->setParent(definition);
        return definition;
    }
    const auto errors = component.errors();
    for (const QQmlError &error : errors) {
        qCWarning(LumoranaLog).noquote() << error.toString();
    }
    qCWarning(LumoranaLog) << "Invalid Theme file, using default Basic theme.";
    return new BasicThemeDefinition;
}

void BasicThemeInstance::applyToWatchers()
{
    // A copy, as applying colours runs handlers that may create and destroy themes.
    const QVector<BasicTheme *> themes = m_watchers;
    const ThemeLoopGuard loop;
    for (BasicTheme *theme : themes) {
        if (theme && !loop.isDestroyed(theme)) {
            theme->applyDefinition();
        }
    }
}
}

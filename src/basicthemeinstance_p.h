// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#ifndef LUMORANA_BASICTHEMEINSTANCE_P_H
#define LUMORANA_BASICTHEMEINSTANCE_P_H

#include <QObject>
#include <QVector>

class QQmlEngine;

namespace Lumorana
{
class BasicTheme;
class BasicThemeDefinition;

/**
 * The process-wide state of the basic theme: every live basic theme and the one theme
 * definition they all follow.
 */
class BasicThemeInstance : public QObject
{
    Q_OBJECT

public:
    BasicThemeInstance();
    ~BasicThemeInstance() override;

    static BasicThemeInstance *self();

    // The definition, loaded from the style's "Theme.qml" with engine on first demand.
    BasicThemeDefinition *themeDefinition(QQmlEngine *engine);
    // The definition once loaded, else null.
    BasicThemeDefinition *loadedDefinition() const
    {
        return m_definition;
    }

    void addWatcher(BasicTheme *theme);
    void removeWatcher(BasicTheme *theme);

private:
    BasicThemeDefinition *loadDefinition(QQmlEngine *engine);
    BasicThemeDefinition *builtInDefinition();
    void applyToWatchers();

    // Every live basic theme, in creation order; null where a theme was destroyed since the
    // last compaction.
    QVector<BasicTheme *> m_watchers;
    int m_liveWatchers = 0;
    BasicThemeDefinition *m_definition = nullptr;
    // Handed out while the real definition cannot be had yet: without an engine, or while the
    // theme file itself is being created.
    BasicThemeDefinition *m_builtIn = nullptr;
    bool m_loading = false;
    bool m_builtInUsed = false;
};
}

#endif

// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
// A platform theme that offers a native menu bar, as desktop sessions with a global menu do.
#include <qpa/qplatformmenu.h>
#include <qpa/qplatformtheme.h>
#include <qpa/qplatformthemeplugin.h>

namespace
{
class MenuBar : public QPlatformMenuBar
{
public:
    // The base class declares these functions pure virtual, so they need overrides before the
    // class can be created. Empty bodies are enough for a menu bar that only has to exist.
    void insertMenu(QPlatformMenu *, QPlatformMenu *) override
    {
    }
    void removeMenu(QPlatformMenu *) override
    {
    }
    void syncMenu(QPlatformMenu *) override
    {
    }
    void handleReparent(QWindow *) override
    {
    }
    QPlatformMenu *menuForTag(quintptr) const override
    {
        return nullptr;
    }
};

class MenuBarTheme : public QPlatformTheme
{
public:
    QPlatformMenuBar *createPlatformMenuBar() const override
    {
        // The base implementation returns null, which means no native menu bar. The caller owns
        // the object returned here.
        return new MenuBar;
    }
};
}

class MenuBarThemePlugin : public QPlatformThemePlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QPlatformThemeFactoryInterface_iid FILE "menubartheme.json")

public:
    QPlatformTheme *create(const QString &key, const QStringList &) override
    {
        // The comparison is exact. Null tells Qt that this plugin has no theme for the key.
        return key == QLatin1String("lumoranamenubar") ? new MenuBarTheme : nullptr;
    }
};

#include "menubartheme.moc"

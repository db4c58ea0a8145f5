// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
// A style plugin that brings its own theme implementation, for the theme attachment tests.
#include <lumoranapluginfactory.h>
#include <platformtheme.h>

#include <QtPlugin>

// Builds a plugin whose factory makes a theme with a fixed text colour, a fixed background colour
// and icons painted in whatever colour is asked for. With THEME_PLUGIN_NULL defined the same
// factory returns null, so one source gives both a plugin with a theme and one without.
class StyleTheme : public Lumorana::PlatformTheme
{
    Q_OBJECT

public:
    explicit StyleTheme(QObject *parent)
        : PlatformTheme(parent)
    {
        setSupportsIconColoring(true);
        setTextColor(QColor(QStringLiteral("#abcdef")));
        setBackgroundColor(QColor(QStringLiteral("#fedcba")));
    }

    QIcon iconFromTheme(const QString &name, const QColor &customColor) override
    {
        Q_UNUSED(name);
        // The pixmap is filled whole, so a pixel read back from the icon gives customColor
        // whatever the name was.
        QPixmap pixmap(4, 4);
        pixmap.fill(customColor);
        return QIcon(pixmap);
    }
};

class ThemeStyleFactory : public Lumorana::LumoranaPluginFactory
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.zeq.lumorana.LumoranaPluginFactory")
    Q_INTERFACES(Lumorana::LumoranaPluginFactory)

public:
    Lumorana::PlatformTheme *createThemeObject(QObject *parent) override
    {
#if defined(THEME_PLUGIN_NULL)
        Q_UNUSED(parent);
        return nullptr;
#else
        return new StyleTheme(parent);
#endif
    }
};

#include "themestyleplugin.moc"

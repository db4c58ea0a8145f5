// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#ifndef LUMORANA_LUMORANAPLUGINFACTORY_H
#define LUMORANA_LUMORANAPLUGINFACTORY_H

#include "lumorana_export.h"

#include <QObject>

namespace Lumorana
{
class PlatformTheme;
class Units;

/**
 * The root object of a platform style plugin. A style that ships a native plugin named
 * "libplugins_vx5_lumorana_<style>..." implements this to supply its own theme objects.
 */
class LUMORANA_EXPORT LumoranaPluginFactory : public QObject
{
    Q_OBJECT

public:
    explicit LumoranaPluginFactory(QObject *parent = nullptr);
    ~LumoranaPluginFactory() override;

    // Creates the theme attached to parent; may return null to fall back to the basic theme.
    virtual PlatformTheme *createThemeObject(QObject *parent) = 0;

    // The factory of the platform style plugin for the current Qt Quick Controls style, or null.
    // The search runs once per process.
    static LumoranaPluginFactory *findPlugin();
};

/**
 * A factory that can also supply the units of its style.
 */
class LUMORANA_EXPORT LumoranaPluginFactoryV2 : public LumoranaPluginFactory
{
    Q_OBJECT

public:
    explicit LumoranaPluginFactoryV2(QObject *parent = nullptr);
    ~LumoranaPluginFactoryV2() override;

    // parent is the QML engine that asks; may return null to fall back to the default units.
    virtual Units *createUnitsObject(QObject *parent) = 0;
};
}

#define LumoranaPluginFactory_iid "org.zeq.lumorana.LumoranaPluginFactory"
Q_DECLARE_INTERFACE(Lumorana::LumoranaPluginFactory, LumoranaPluginFactory_iid)

#endif

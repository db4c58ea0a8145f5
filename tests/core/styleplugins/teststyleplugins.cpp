// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
// Style plugins built only for the tests: each variant is compiled with one of the macros below.
#include <lumoranapluginfactory.h>
#include <units.h>

#include <QtPlugin>

#if defined(TEST_PLUGIN_V1)
// Provides plugin root objects that differ in what they offer for units: no such method, a working
// object, a null pointer, or no factory interface at all. The plugin tests tell them apart by
// class name and by the grid unit they lead to.
class TestFactoryV1 : public Lumorana::LumoranaPluginFactory
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.zeq.lumorana.LumoranaPluginFactory")
    Q_INTERFACES(Lumorana::LumoranaPluginFactory)

public:
    Lumorana::PlatformTheme *createThemeObject(QObject *) override
    {
        return nullptr;
    }
};
#elif defined(TEST_PLUGIN_V2) || defined(TEST_PLUGIN_NULL_UNITS)
// Serves two variants, so the one with null units reports this same class name; the tests expect
// that.
class TestFactoryV2 : public Lumorana::LumoranaPluginFactoryV2
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.zeq.lumorana.LumoranaPluginFactory")
    Q_INTERFACES(Lumorana::LumoranaPluginFactory)

public:
    Lumorana::PlatformTheme *createThemeObject(QObject *) override
    {
        return nullptr;
    }
    Lumorana::Units *createUnitsObject(QObject *parent) override
    {
#if defined(TEST_PLUGIN_NULL_UNITS)
        Q_UNUSED(parent);
        return nullptr;
#else
        auto units = new Lumorana::Units(parent);
        // A fixed value that the tests look for: reading 42 back proves that the units came from
        // this plugin and not from the defaults.
        units->setGridUnit(42);
        return units;
#endif
    }
};
#elif defined(TEST_PLUGIN_WRONG_ROOT)
// Lacks Q_INTERFACES for the factory, so the file loads but its root cannot be cast to one and the
// search ends without a result.
class NotAFactory : public QObject
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.zeq.lumorana.SomethingElse")
};
#endif

#include "teststyleplugins.moc"

// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#ifndef LUMORANAPLUGIN_H
#define LUMORANAPLUGIN_H

#include <QQmlExtensionPlugin>

// The entry point of "org.zeq.lumorana": registers the module's types and relays language changes.
class LumoranaPlugin : public QQmlExtensionPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QQmlExtensionInterface_iid FILE "lumoranaplugin.json")

public:
    explicit LumoranaPlugin(QObject *parent = nullptr);

    void registerTypes(const char *uri) override;
    void initializeEngine(QQmlEngine *engine, const char *uri) override;

Q_SIGNALS:
    void languageChangeEvent();
};

#endif

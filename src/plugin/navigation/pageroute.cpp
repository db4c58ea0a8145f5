// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#include "pageroute.h"

PageRoute::PageRoute(QObject *parent)
    : QObject(parent)
{
}

QString PageRoute::name() const
{
    // Doubles as the lookup key: PageRouter::routeNamed compares it with the name in a pushed
    // route.
    return m_name;
}

void PageRoute::setName(const QString &name)
{
    if (name == m_name) {
        return;
    }
    m_name = name;
    Q_EMIT nameChanged();
}

QQmlComponent *PageRoute::component() const
{
    return m_component;
}

void PageRoute::setComponent(QQmlComponent *component)
{
    if (component == m_component) {
        return;
    }
    // Held weakly, so the route does not own the component and component() gives null once it is
    // destroyed.
    m_component = component;
    Q_EMIT componentChanged();
}

bool PageRoute::cache() const
{
    return m_cache;
}

void PageRoute::setCache(bool cache)
{
    if (cache == m_cache) {
        return;
    }
    // Pages already created keep the flag that PageRouter::beginPage copied into their parsed
    // route.
    m_cache = cache;
    Q_EMIT cacheChanged();
}

int PageRoute::cost() const
{
    return m_cost;
}

void PageRoute::setCost(int cost)
{
    if (cost == m_cost) {
        return;
    }
    // Read when a page enters a pool, so pages pooled earlier keep their old weight.
    m_cost = cost;
    Q_EMIT costChanged();
}

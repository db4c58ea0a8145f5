#include "pageroute.h"

PageRoute::PageRoute(QObject *parent)
    : QObject(parent)
{
}

QString PageRoute::name() const
{
    return m_name;
}

void PageRoute::setName(const QString &name)
{
    if (name != m_name) {
        m_name = name;
    }
}

QQmlComponent *PageRoute::component() const
{
    return m_component;
}

void PageRoute::setComponent(QQmlComponent *component)
{
    if (component != m_component) {
        m_component = component;
    }
}

bool PageRoute::cache() const
{
    return m_cache;
}

void PageRoute::setCache(bool cache)
{
    if (cache != m_cache) {
        m_cache = cache;
    }
}

int PageRoute::cost() const
{
    return m_cost;
}

void PageRoute::setCost(int cost)
{
    if (cost != m_cost) {
        m_cost = cost;
    }
}

// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#include "preloadroutegroup.h"
#include "loggingcategory.h"
#include "pagerouter.h"
#include "pagerouterattached.h"

PreloadRouteGroup::PreloadRouteGroup(PageRouterAttached *parent)
    : QObject(parent)
    , m_parent(parent)
{
    connect(this, &PreloadRouteGroup::changed, this, &PreloadRouteGroup::handleChange);
}

PreloadRouteGroup::~PreloadRouteGroup()
{
    if (PageRouter *router = m_parent->router()) {
        router->unpreload(router->parseRoute(m_route));
    }
}

QJSValue PreloadRouteGroup::route() const
{
    return m_route;
}

void PreloadRouteGroup::setRoute(const QJSValue &route)
{
    // Written values are announced even when equal: preloading an equal route is a no-op anyway.
    m_route = route;
    Q_EMIT changed();
}

bool PreloadRouteGroup::when() const
{
    return m_when;
}

void PreloadRouteGroup::setWhen(bool when)
{
    if (when == m_when) {
        return;
    }
    m_when = when;
    Q_EMIT changed();
}

void PreloadRouteGroup::handleChange()
{
    PageRouter *router = m_parent->router();
    if (!router) {
        // A page's own declarations are read before the router has marked the page; only a group
        // that still has no router once the current work is done has none.
        if (!m_reportPending) {
            m_reportPending = true;
            QMetaObject::invokeMethod(this, [this]() {
                m_reportPending = false;
                if (!m_parent->router()) {
                    qCCritical(LumoranaLog) << "PreloadRouteGroup does not have a parent PageRouter";
                }
            }, Qt::QueuedConnection);
        }
        return;
    }
    ParsedRoute *parsed = router->parseRoute(m_route);
    if (m_when) {
        router->preload(parsed);
    } else {
        router->unpreload(parsed);
    }
}

void PreloadRouteGroup::routerFound()
{
    if (m_when) {
        handleChange();
    }
}

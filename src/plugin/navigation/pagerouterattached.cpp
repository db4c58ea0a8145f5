// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#include "pagerouterattached.h"
#include "loggingcategory.h"
#include "pagerouter.h"
#include "preloadroutegroup.h"

#include <QQuickItem>
#include <QQuickWindow>

namespace
{
const char noRouterMessage[] = "PageRouterAttached does not have a parent PageRouter";

PageRouterAttached *existingAttached(QObject *object)
{
    return qobject_cast<PageRouterAttached *>(qmlAttachedPropertiesObject<PageRouter>(object, false));
}
}

PageRouterAttached::PageRouterAttached(QObject *owner)
    : QObject(owner)
    , m_preload(new PreloadRouteGroup(this))
{
    findParent();
    if (auto item = qobject_cast<QQuickItem *>(owner)) {
        connect(item, &QQuickItem::windowChanged, this, &PageRouterAttached::findParent);
        connect(item, &QQuickItem::parentChanged, this, &PageRouterAttached::findParent);
    }
}

PageRouterAttached::~PageRouterAttached()
{
    // The group unpreloads through this object's router, which must still be readable.
    delete m_preload;
}

PageRouter *PageRouterAttached::router() const
{
    return m_router;
}

void PageRouterAttached::setRouter(PageRouter *router)
{
    m_router = router;
    followRouter();
    Q_EMIT routerChanged();
}

void PageRouterAttached::assignRouter(PageRouter *router)
{
    m_router = router;
    followRouter();
}

void PageRouterAttached::followRouter()
{
    // Bindings on watchedRouteActive follow the navigation of the router in use.
    PageRouter *wanted = m_released ? nullptr : m_router.data();
    if (wanted == m_followed && (wanted != nullptr) == bool(m_navigationRelay)) {
        return;
    }
    disconnect(m_navigationRelay);
    m_navigationRelay = {};
    m_followed = wanted;
    if (wanted) {
        m_navigationRelay = connect(wanted, &PageRouter::navigationChanged, this, &PageRouterAttached::navigationChanged);
    }
}

void PageRouterAttached::releasePage()
{
    m_released = true;
    followRouter();
}

void PageRouterAttached::findParent()
{
    PageRouter *found = nullptr;
    auto consider = [&found](QObject *object) {
        if (PageRouterAttached *attached = existingAttached(object)) {
            found = attached->m_router;
        }
    };
    for (auto item = qobject_cast<QQuickItem *>(parent()); item && !found; item = item->parentItem()) {
        consider(item);
    }
    // Objects that a page holds without showing them reach it through their object parents.
    for (QObject *object = parent(); object && !found; object = object->parent()) {
        consider(object);
    }
    if (!found) {
        return;
    }

    const bool gained = found != m_router;
    m_router = found;
    followRouter();
    // The handlers may destroy the page, and this object with it, before preloading starts.
    QPointer<PageRouterAttached> guard(this);
    for (auto signal : {&PageRouterAttached::routerChanged, &PageRouterAttached::dataChanged,
                        &PageRouterAttached::isCurrentChanged, &PageRouterAttached::navigationChanged}) {
        Q_EMIT(this->*signal)();
        if (!guard) {
            return;
        }
    }
    if (gained) {
        m_preload->routerFound();
    }
}

PageRouter *PageRouterAttached::checkedRouter() const
{
    if (!m_router) {
        qCCritical(LumoranaLog) << noRouterMessage;
    }
    return m_router;
}

QVariant PageRouterAttached::data() const
{
    // Once the page's route is gone the page is being torn down: bindings on its data keep the
    // last value until it is deleted, instead of reading undefined.
    if (m_hasLastData && (m_released || !m_router)) {
        return m_lastData;
    }
    PageRouter *router = checkedRouter();
    if (!router) {
        return QVariant();
    }
    bool found = false;
    const QVariant data = router->dataFor(parent(), &found);
    if (found) {
        m_lastData = data;
        m_hasLastData = true;
        return data;
    }
    return m_hasLastData ? m_lastData : QVariant();
}

void PageRouterAttached::setData(const QVariant &data)
{
    if (data == m_data) {
        return;
    }
    m_data = data;
    Q_EMIT dataChanged();
}

bool PageRouterAttached::isCurrent() const
{
    PageRouter *router = checkedRouter();
    return router && router->isActive(parent());
}

QJSValue PageRouterAttached::watchedRoute() const
{
    return m_watchedRoute;
}

void PageRouterAttached::setWatchedRoute(const QJSValue &route)
{
    m_watchedRoute = route;
    Q_EMIT watchedRouteChanged();
}

PreloadRouteGroup *PageRouterAttached::preload() const
{
    return m_preload;
}

bool PageRouterAttached::watchedRouteActive()
{
    PageRouter *router = checkedRouter();
    return router && router->routeActive(m_watchedRoute);
}

void PageRouterAttached::navigateToRoute(QJSValue route)
{
    if (PageRouter *router = checkedRouter()) {
        router->navigateToRoute(route);
    }
}

bool PageRouterAttached::routeActive(QJSValue route)
{
    PageRouter *router = checkedRouter();
    return router && router->routeActive(route);
}

void PageRouterAttached::pushRoute(QJSValue route)
{
    if (PageRouter *router = checkedRouter()) {
        router->pushRoute(route);
    }
}

void PageRouterAttached::popRoute()
{
    if (PageRouter *router = checkedRouter()) {
        router->popRoute();
    }
}

void PageRouterAttached::bringToView(QJSValue route)
{
    if (PageRouter *router = checkedRouter()) {
        router->bringToView(route);
    }
}

void PageRouterAttached::pushFromHere(QJSValue route)
{
    if (PageRouter *router = checkedRouter()) {
        router->pushFromObject(parent(), route, false);
    }
}

void PageRouterAttached::popFromHere()
{
    if (PageRouter *router = checkedRouter()) {
        router->pushFromObject(parent(), QJSValue(), false);
    }
}

void PageRouterAttached::replaceFromHere(QJSValue route)
{
    if (PageRouter *router = checkedRouter()) {
        router->pushFromObject(parent(), route, true);
    }
}

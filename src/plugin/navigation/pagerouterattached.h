// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#ifndef PAGEROUTERATTACHED_H
#define PAGEROUTERATTACHED_H

#include "pagerouter.h"
#include "preloadroutegroup.h"

#include <QJSValue>
#include <QObject>
#include <QPointer>
#include <QVariant>

// PageRouter.* on any object: the router showing the page the object lives in, the page's route
// and navigation relative to that page.
class PageRouterAttached : public QObject
{
    Q_OBJECT
    Q_PROPERTY(PageRouter *router READ router WRITE setRouter NOTIFY routerChanged FINAL)
    Q_PROPERTY(QVariant data READ data WRITE setData NOTIFY dataChanged FINAL)
    Q_PROPERTY(bool isCurrent READ isCurrent NOTIFY isCurrentChanged FINAL)
    Q_PROPERTY(QJSValue watchedRoute READ watchedRoute WRITE setWatchedRoute NOTIFY watchedRouteChanged FINAL)
    Q_PROPERTY(PreloadRouteGroup *preload READ preload CONSTANT FINAL)
    Q_PROPERTY(bool watchedRouteActive READ watchedRouteActive NOTIFY navigationChanged FINAL)

public:
    explicit PageRouterAttached(QObject *owner);
    ~PageRouterAttached() override;

    PageRouter *router() const;
    void setRouter(PageRouter *router);
    // The router marks the pages it creates, without announcing it: the page is still being made.
    void assignRouter(PageRouter *router);
    // The router let the page go and it waits for deletion: it stops following the navigation, so
    // that pages piling up until the event loop runs do not each hear every later push and pop.
    void releasePage();

    QVariant data() const;
    void setData(const QVariant &data);

    bool isCurrent() const;

    QJSValue watchedRoute() const;
    void setWatchedRoute(const QJSValue &route);

    PreloadRouteGroup *preload() const;

    bool watchedRouteActive();

    Q_INVOKABLE void navigateToRoute(QJSValue route);
    Q_INVOKABLE bool routeActive(QJSValue route);
    Q_INVOKABLE void pushRoute(QJSValue route);
    Q_INVOKABLE void popRoute();
    Q_INVOKABLE void bringToView(QJSValue route);
    Q_INVOKABLE void pushFromHere(QJSValue route);
    Q_INVOKABLE void popFromHere();
    Q_INVOKABLE void replaceFromHere(QJSValue route);

Q_SIGNALS:
    void routerChanged();
    void dataChanged();
    void isCurrentChanged();
    void navigationChanged();
    void watchedRouteChanged();

private:
    void findParent();
    // The router, or null after saying that there is none.
    PageRouter *checkedRouter() const;
    void followRouter();

    QPointer<PageRouter> m_router;
    PreloadRouteGroup *m_preload;
    QVariant m_data;
    // The data the page's route had when last read, for the time the page outlives its route.
    mutable QVariant m_lastData;
    mutable bool m_hasLastData = false;
    QJSValue m_watchedRoute;
    QMetaObject::Connection m_navigationRelay;
    // The router the relay listens to, so that finding the same router again keeps the relay.
    QPointer<PageRouter> m_followed;
    bool m_released = false;
};

#endif

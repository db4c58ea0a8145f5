// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#ifndef PAGEROUTER_H
#define PAGEROUTER_H

#include "columnview.h"
#include "lrucache.h"
#include "parsedroute.h"

#include <QJSValue>
#include <QObject>
#include <QPointer>
#include <QQmlListProperty>
#include <QQmlParserStatus>
#include <QQmlPropertyMap>
#include <QSharedPointer>
#include <QtQml/qqml.h>

#include "lumorana_qtcompat_p.h"

class PageRoute;
class PageRouterAttached;
class QQmlComponent;
class QQmlContext;

// Named, data-carrying routes over a ColumnView page stack, with a cost-bounded cache of the
// pages of routes that left the stack and a pool of preloaded pages.
class PageRouter : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QQmlListProperty<PageRoute> routes READ routes FINAL)
    Q_PROPERTY(QJSValue initialRoute READ initialRoute WRITE setInitialRoute NOTIFY initialRouteChanged FINAL)
    Q_PROPERTY(ColumnView *pageStack READ pageStack WRITE setPageStack NOTIFY pageStackChanged FINAL)
    Q_PROPERTY(int cacheCapacity READ cacheCapacity WRITE setCacheCapacity NOTIFY cacheCapacityChanged FINAL)
    Q_PROPERTY(int preloadedPoolCapacity READ preloadedPoolCapacity WRITE setPreloadedPoolCapacity NOTIFY preloadedPoolCapacityChanged FINAL)
    Q_PROPERTY(QQmlPropertyMap *params READ params CONSTANT FINAL)
    Q_CLASSINFO("DefaultProperty", "routes")

public:
    explicit PageRouter(QObject *parent = nullptr);
    ~PageRouter() override;

    QQmlListProperty<PageRoute> routes();

    QJSValue initialRoute() const;
    void setInitialRoute(const QJSValue &route);

    ColumnView *pageStack() const;
    void setPageStack(ColumnView *stack);

    int cacheCapacity() const;
    void setCacheCapacity(int capacity);

    int preloadedPoolCapacity() const;
    void setPreloadedPoolCapacity(int capacity);

    QQmlPropertyMap *params() const;

    Q_INVOKABLE void navigateToRoute(QJSValue route);
    Q_INVOKABLE bool routeActive(QJSValue route);
    Q_INVOKABLE void pushRoute(QJSValue route);
    Q_INVOKABLE void popRoute();
    Q_INVOKABLE void bringToView(QJSValue route);
    Q_INVOKABLE QJSValue currentRoutes() const;

    void classBegin() override;
    void componentComplete() override;

    static PageRouterAttached *qmlAttachedProperties(QObject *object);

    // Served to the attached objects of the pages.
    // The data of the route whose page holds the object; found tells whether there is such a
    // route (a page being torn down has none any more).
    QVariant dataFor(QObject *object, bool *found = nullptr) const;
    bool isActive(QObject *object) const;
    void pushFromObject(QObject *object, QJSValue route, bool replace = false);
    // Takes the route.
    void preload(ParsedRoute *route);
    // Takes the route.
    void unpreload(ParsedRoute *route);

    ParsedRoute *parseRoute(const QJSValue &value);
    QList<ParsedRoute *> parseRoutes(const QJSValue &value);

Q_SIGNALS:
    void routesChanged();
    void initialRouteChanged();
    void pageStackChanged();
    void currentIndexChanged();
    void navigationChanged();
    void cacheCapacityChanged();
    void preloadedPoolCapacityChanged();

private:
    static void appendRoute(QQmlListProperty<PageRoute> *list, PageRoute *route);
    static LumoranaQt::ListSize routeCount(QQmlListProperty<PageRoute> *list);
    static PageRoute *routeAt(QQmlListProperty<PageRoute> *list, LumoranaQt::ListSize index);
    static void clearRoutes(QQmlListProperty<PageRoute> *list);

    PageRoute *routeNamed(const QString &name) const;
    int costOf(const QString &name) const;
    QQmlContext *creationContext(QQmlComponent *component) const;

    // Each of these takes the route(s) it is given.
    void pushParsed(ParsedRoute *route);
    void createAndPush(QQmlComponent *component, QQmlContext *context, ParsedRoute *route);
    void createAndCache(QQmlComponent *component, QQmlContext *context, ParsedRoute *route);
    void restoreFromCache(ParsedRoute *cached, ParsedRoute *requested);
    void placeInCache(ParsedRoute *route);
    // Runs the creation of a route's page, for a push or for the pool: null when nothing usable
    // came out, and then the route is gone.
    QQuickItem *beginPage(QQmlComponent *component, QQmlContext *context, ParsedRoute *route);
    using Continuation = void (PageRouter::*)(QQmlComponent *, QQmlContext *, ParsedRoute *);
    // Runs the continuation once the component is ready, at once or after it has loaded.
    void createWhenReady(QQmlComponent *component, ParsedRoute *route, Continuation continuation);
    // Preloads the page asked for while it was being created.
    void announceRouter(QQuickItem *page);
    void reevaluateParamMapProperties();
    void forgetDestroyedPages();
    void dropRoute(int index);

    QSharedPointer<QQmlPropertyMap> m_params;
    // Routes added from script may be destroyed while listed.
    QList<QPointer<PageRoute>> m_routes;
    QPointer<ColumnView> m_pageStack;
    QJSValue m_initialRoute;
    QList<ParsedRoute *> m_currentRoutes;
    LruCache<ParsedRoute::Key, ParsedRoute> m_cache;
    LruCache<ParsedRoute::Key, ParsedRoute> m_preload;
};

QML_DECLARE_TYPEINFO(PageRouter, QML_HAS_ATTACHED_PROPERTIES)

#endif

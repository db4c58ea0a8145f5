// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#include "pagerouter.h"
#include "columnview.h"
#include "loggingcategory.h"
#include "pageroute.h"
#include "pagerouterattached.h"
#include "preloadroutegroup.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSet>

#include <cmath>
#include <limits>

namespace
{
// Logged wherever the router needs a stack and has none: on completion, on a push and in
// bringToView.
const char noStackMessage[] = "PageRouter should be created with a ColumnView. Not doing so is undefined behaviour, and is likely to result in a crash upon further interaction.";

// Keys that the object does not declare become dynamic properties, as QObject::setProperty does,
// and the result is not checked.
void setProperties(QObject *object, const QVariantMap &properties)
{
    for (auto it = properties.cbegin(); it != properties.cend(); ++it) {
        object->setProperty(it.key().toUtf8().constData(), it.value());
    }
}

PageRouterAttached *existingAttached(QObject *object)
{
    // False means look up without creating, so an object with no attached router gives null and
    // the caller has to check for it.
    return qobject_cast<PageRouterAttached *>(qmlAttachedPropertiesObject<PageRouter>(object, false));
}
}

PageRouter::PageRouter(QObject *parent)
    : QObject(parent)
    , m_params(new QQmlPropertyMap)
{
    // Listening to the router's own signal makes sure that a stack assigned at any time through
    // setPageStack has its index changes passed on.
    connect(this, &PageRouter::pageStackChanged, this, [this]() {
        if (m_pageStack) {
            // Completion announces the stack a second time; one relay is enough.
            connect(m_pageStack, &ColumnView::currentIndexChanged, this, &PageRouter::currentIndexChanged, Qt::UniqueConnection);
        }
    });
}

PageRouter::~PageRouter()
{
    // The router owns the routes in this list. Routes still waiting for a component are its
    // QObject children and are deleted with it.
    qDeleteAll(m_currentRoutes);
}

PageRouterAttached *PageRouter::qmlAttachedProperties(QObject *object)
{
    return new PageRouterAttached(object);
}

QQmlListProperty<PageRoute> PageRouter::routes()
{
    // The address of m_routes travels as the list's data pointer, which is how the static
    // callbacks below reach the router's routes.
    return QQmlListProperty<PageRoute>(this, &m_routes, &PageRouter::appendRoute, &PageRouter::routeCount,
                                       &PageRouter::routeAt, &PageRouter::clearRoutes);
}

namespace
{
QList<QPointer<PageRoute>> *routeList(QQmlListProperty<PageRoute> *list)
{
    // The void pointer carries no type, so this cast must name exactly the type of m_routes passed
    // in by routes().
    return static_cast<QList<QPointer<PageRoute>> *>(list->data);
}
}

void PageRouter::appendRoute(QQmlListProperty<PageRoute> *list, PageRoute *route)
{
    // Stored as a QPointer: a route destroyed later leaves a null entry that routeCount still
    // counts and routeNamed skips.
    routeList(list)->append(route);
}

LumoranaQt::ListSize PageRouter::routeCount(QQmlListProperty<PageRoute> *list)
{
    return routeList(list)->count();
}

PageRoute *PageRouter::routeAt(QQmlListProperty<PageRoute> *list, LumoranaQt::ListSize index)
{
    // value() gives null for an index outside the list, where at() would assert.
    return routeList(list)->value(index);
}

void PageRouter::clearRoutes(QQmlListProperty<PageRoute> *list)
{
    routeList(list)->clear();
}

QJSValue PageRouter::initialRoute() const
{
    return m_initialRoute;
}

void PageRouter::setInitialRoute(const QJSValue &route)
{
    // Strict equality compares objects by identity, so a new array with the same contents counts
    // as a change and is announced.
    if (route.strictlyEquals(m_initialRoute)) {
        return;
    }
    // Only stored here; componentComplete is what turns it into pages.
    m_initialRoute = route;
    Q_EMIT initialRouteChanged();
}

ColumnView *PageRouter::pageStack() const
{
    return m_pageStack;
}

void PageRouter::setPageStack(ColumnView *stack)
{
    if (stack == m_pageStack) {
        return;
    }
    m_pageStack = stack;
    Q_EMIT pageStackChanged();
}

int PageRouter::cacheCapacity() const
{
    return m_cache.capacity();
}

void PageRouter::setCacheCapacity(int capacity)
{
    if (capacity == m_cache.capacity()) {
        return;
    }
    m_cache.setCapacity(capacity);
    Q_EMIT cacheCapacityChanged();
}

int PageRouter::preloadedPoolCapacity() const
{
    return m_preload.capacity();
}

void PageRouter::setPreloadedPoolCapacity(int capacity)
{
    if (capacity == m_preload.capacity()) {
        return;
    }
    m_preload.setCapacity(capacity);
    Q_EMIT preloadedPoolCapacityChanged();
}

QQmlPropertyMap *PageRouter::params() const
{
    return m_params.data();
}

// Searches in declaration order, so the first of two routes with the same name wins. Nothing is
// indexed, so a renamed route is found under its new name at once.
PageRoute *PageRouter::routeNamed(const QString &name) const
{
    for (PageRoute *route : m_routes) {
        // A destroyed route reads as null.
        if (route && route->name() == name) {
            return route;
        }
    }
    return nullptr;
}

int PageRouter::costOf(const QString &name) const
{
    PageRoute *route = routeNamed(name);
    // The -1 marks a name with no route, since 0 could be a real cost.
    return route ? route->cost() : -1;
}

QQmlContext *PageRouter::creationContext(QQmlComponent *component) const
{
    // Pages see the ids and properties around the router when it was made in QML. A router made
    // from C++ has no context, so the component's own is used.
    if (QQmlContext *context = qmlContext(this)) {
        return context;
    }
    return component->creationContext();
}

// Builds a new route that the caller owns. For example {route: "mail", data: 7, unread: true}
// gives the name "mail", the data 7 and unread as the only page property.
ParsedRoute *PageRouter::parseRoute(const QJSValue &value)
{
    ParsedRoute *route = nullptr;
    if (value.isUndefined()) {
        route = new ParsedRoute;
    } else if (value.isString()) {
        route = new ParsedRoute(value.toString());
    } else {
        QVariantMap properties = value.toVariant().toMap();
        // Both keys describe the route itself; left in the map, they would be set as properties on
        // the page by beginPage.
        properties.remove(QStringLiteral("route"));
        properties.remove(QStringLiteral("data"));
        route = new ParsedRoute(value.property(QStringLiteral("route")).toString(),
                                value.property(QStringLiteral("data")).toVariant(), properties);
    }
    // Lets the router drop a shown route whose page is destroyed from outside.
    connect(route, &ParsedRoute::itemDestroyed, this, &PageRouter::forgetDestroyedPages);
    return route;
}

// Gives the caller ownership of each route in the list. A value that is not an array, undefined
// included, makes a list of exactly one.
QList<ParsedRoute *> PageRouter::parseRoutes(const QJSValue &value)
{
    if (!value.isArray()) {
        return {parseRoute(value)};
    }
    QList<ParsedRoute *> routes;
    // The elements arrive as QVariants rather than QJSValues, so parseRoute cannot be reused for
    // them.
    const QVariantList elements = value.toVariant().toList();
    for (const QVariant &element : elements) {
        ParsedRoute *route = nullptr;
        // Anything with a text form is taken as a name, so the number 5 names the route "5". A map
        // converts to an empty string and goes on to the next branch.
        const QString name = element.toString();
        if (!name.isEmpty()) {
            route = new ParsedRoute(name);
        } else if (element.canConvert<QVariantMap>()) {
            QVariantMap properties = element.toMap();
            const QString routeName = properties.take(QStringLiteral("route")).toString();
            const QVariant data = properties.take(QStringLiteral("data"));
            route = new ParsedRoute(routeName, data, properties);
        } else {
            // Elements that are neither are left out, so the result can be shorter than the array.
            continue;
        }
        connect(route, &ParsedRoute::itemDestroyed, this, &PageRouter::forgetDestroyedPages);
        routes.append(route);
    }
    return routes;
}

// Takes ownership of the route on every path: it is shown, handed on to wait for its component, or
// deleted. Callers must not touch the pointer afterwards.
void PageRouter::pushParsed(ParsedRoute *route)
{
    PageRoute *definition = routeNamed(route->name);
    if (!definition) {
        qCCritical(LumoranaLog) << "Route" << route->name << "not defined";
        delete route;
        return;
    }
    if (!m_pageStack) {
        // The stack was destroyed under the router: there is nowhere to show a page.
        qCCritical(LumoranaLog) << noStackMessage;
        delete route;
        return;
    }

    // Reuse is tried only for caching routes, first among pages shown before and then among
    // preloaded ones.
    if (definition->cache()) {
        const ParsedRoute::Key key = route->key();
        for (auto pool : {&m_cache, &m_preload}) {
            // take() removes the entry, so the page cannot be evicted from the pool while it is on
            // the stack.
            ParsedRoute *cached = pool->take(key);
            if (cached && cached->item()) {
                restoreFromCache(cached, route);
                return;
            }
            // An entry whose page has died is useless and now has no owner. On a miss this deletes
            // null, which does nothing.
            delete cached;
        }
    }

    // With a component that is still loading this returns before there is a page; the push then
    // finishes from the statusChanged handler.
    createWhenReady(definition->component(), route, &PageRouter::createAndPush);
}

// Runs the continuation at once for a ready component, or once loading ends. Ownership of the
// route passes to the continuation, and failures before that delete it here.
void PageRouter::createWhenReady(QQmlComponent *component, ParsedRoute *route, Continuation continuation)
{
    if (!component) {
        qCCritical(LumoranaLog) << "Failed to push route:" << route->name << "has no component";
        delete route;
        return;
    }
    if (component->isReady()) {
        (this->*continuation)(component, creationContext(component), route);
        return;
    }
    // Neither ready nor loading means empty or failed, and no later status change can be counted
    // on to finish the push.
    if (!component->isLoading()) {
        qCCritical(LumoranaLog) << "Failed to push route:" << component->errors();
        delete route;
        return;
    }

    // Owned by the router while it waits, so that it dies with the router at the latest.
    route->setParent(this);
    // The handler may run after the route is gone, and a plain pointer could not show that.
    QPointer<ParsedRoute> waiting(route);
    // The handler must disconnect the very connection that calls it, but the handle exists only
    // after connect() returns. Sharing it on the heap lets the lambda capture it beforehand.
    auto connection = QSharedPointer<QMetaObject::Connection>::create();
    *connection = connect(component, &QQmlComponent::statusChanged, this,
                          [this, component, waiting, connection, continuation](QQmlComponent::Status status) {
        if (status == QQmlComponent::Loading) {
            return;
        }
        // Disconnecting first keeps a further status change from running the continuation a second
        // time.
        disconnect(*connection);
        if (!waiting) {
            return;
        }
        // Undoes the temporary parenting, so that from here the continuation alone decides who
        // owns the route.
        waiting->setParent(nullptr);
        // The continuation still runs after an error: beginPage sees a component that is not ready
        // and deletes the route.
        if (status != QQmlComponent::Ready) {
            qCCritical(LumoranaLog) << "Failed to push route:" << component->errors();
        }
        (this->*continuation)(component, creationContext(component), waiting);
    });
}

// First half of creation, shared by createAndPush and createAndCache. It returns a page that the
// caller must finish with completeCreate(), or null after deleting the route, so callers can
// simply return.
QQuickItem *PageRouter::beginPage(QQmlComponent *component, QQmlContext *context, ParsedRoute *route)
{
    QObject *object = component->isReady() ? component->beginCreate(context) : nullptr;
    if (!object) {
        delete route;
        return nullptr;
    }
    // A QObject with a parent is not garbage collected by the QML engine, so the page stays alive
    // while it sits unshown in a pool.
    object->setParent(this);

    auto item = qobject_cast<QQuickItem *>(object);
    if (!item) {
        qCCritical(LumoranaLog) << "Route" << route->name << "is not an item! This is undefined behaviour and will likely crash your application.";
        // A route is never shown without a page: finish the object only to dispose of it.
        component->completeCreate();
        object->deleteLater();
        delete route;
        return nullptr;
    }

    // Set between beginCreate() and completeCreate(), so the page's Component.onCompleted already
    // sees the values.
    setProperties(item, route->properties);
    route->setItem(item);
    // A copy of the definition's flag as it is now. placeInCache relies on it later, even if the
    // definition has changed or gone by then.
    route->cache = routeNamed(route->name) && routeNamed(route->name)->cache();
    return item;
}

void PageRouter::createAndPush(QQmlComponent *component, QQmlContext *context, ParsedRoute *route)
{
    QQuickItem *item = beginPage(component, context, route);
    if (!item) {
        return;
    }

    // Listed before completion, so that start-up code in the page finds its own route when it asks
    // the router for data, parameters or current routes.
    m_currentRoutes.append(route);
    reevaluateParamMapProperties();
    // True creates the attached object if the page has none, and assigning the router now makes it
    // reachable during completion.
    qobject_cast<PageRouterAttached *>(qmlAttachedPropertiesObject<PageRouter>(item, true))->assignRouter(this);

    QPointer<PageRouter> guard(this);
    QPointer<ParsedRoute> pushed(route);
    component->completeCreate();
    // The page's own start-up code may have navigated or destroyed it.
    if (!guard || !pushed || !m_currentRoutes.contains(route) || !route->item() || !m_pageStack) {
        return;
    }
    m_pageStack->addItem(item);
    // The position is looked up again, since start-up code may have pushed or removed routes and
    // shifted this one.
    m_pageStack->setCurrentIndex(m_currentRoutes.indexOf(route));
    announceRouter(item);
}

// Creates a page without showing it and puts it in the preload pool, where a later pushParsed with
// the same key picks it up.
void PageRouter::createAndCache(QQmlComponent *component, QQmlContext *context, ParsedRoute *route)
{
    QQuickItem *item = beginPage(component, context, route);
    if (!item) {
        return;
    }

    qobject_cast<PageRouterAttached *>(qmlAttachedPropertiesObject<PageRouter>(item, true))->assignRouter(this);
    // Owned here until it is pooled, so that nothing run by the completion can lose it.
    route->setParent(this);
    // Completing the page runs its QML, which may destroy the router or the route.
    QPointer<PageRouter> guard(this);
    QPointer<ParsedRoute> preloaded(route);
    component->completeCreate();
    if (!guard || !preloaded) {
        return;
    }
    // Parenting to the router was only a safeguard during completion; now the route is either
    // deleted below or handed to the pool.
    route->setParent(nullptr);

    if (!route->cache) {
        qCCritical(LumoranaLog) << "Route" << route->name << "is being preloaded despite it not having caching enabled.";
        delete route;
        return;
    }
    const ParsedRoute::Key key = route->key();
    m_preload.insert(key, route, costOf(route->name));
    // The pool may have evicted it at once when it costs more than the whole budget.
    if (m_preload.value(key) == route) {
        announceRouter(item);
    }
}

// Tells the page's preload group that a router is available, once the page is complete and in its
// place. A page without an attached object is left alone.
void PageRouter::announceRouter(QQuickItem *page)
{
    if (PageRouterAttached *attached = existingAttached(page)) {
        attached->preload()->routerFound();
    }
}

// Puts a pooled page back on the stack in place of creating one. The cached route lives on, and
// the requested one only lends its properties before it is deleted.
void PageRouter::restoreFromCache(ParsedRoute *cached, ParsedRoute *requested)
{
    m_currentRoutes.append(cached);
    QQuickItem *item = cached->item();
    // Requested values overwrite those of the last visit, and the rest stay. A page cached with
    // {a: 1, b: 2} and requested with {b: 3} comes back with a at 1 and b at 3.
    for (auto it = requested->properties.cbegin(); it != requested->properties.cend(); ++it) {
        item->setProperty(it.key().toUtf8().constData(), it.value());
        // Keeps the route in step with its page, because params and currentRoutes() read from the
        // route.
        cached->properties.insert(it.key(), it.value());
    }
    delete requested;
    // Runs after the append and the merge, so params already reflect the restored route.
    reevaluateParamMapProperties();
    m_pageStack->addItem(item);
    // Shown like a page created for the push.
    m_pageStack->setCurrentIndex(m_currentRoutes.indexOf(cached));
}

// Takes over a route that has left m_currentRoutes: a caching one goes to the pool, any other is
// deleted here. The caller must not use the pointer again.
void PageRouter::placeInCache(ParsedRoute *route)
{
    if (!route->cache) {
        delete route;
        return;
    }
    m_cache.insert(route->key(), route, costOf(route->name));
}

// Rebuilds params from all current routes, outermost first, so the innermost route wins a shared
// key. With {id: 1} below {id: 2}, id reads 2, and after the upper route is popped it reads 1
// again.
void PageRouter::reevaluateParamMapProperties()
{
    QSet<QString> keys;
    for (const ParsedRoute *route : qAsConst(m_currentRoutes)) {
        for (auto it = route->properties.cbegin(); it != route->properties.cend(); ++it) {
            m_params->insert(it.key(), it.value());
            keys.insert(it.key());
        }
    }
    const QStringList allKeys = m_params->keys();
    for (const QString &key : allKeys) {
        if (!keys.contains(key)) {
            // Clearing leaves the key in the map with an undefined value, so QML bindings to it
            // keep a property to read.
            m_params->clear(key);
        }
    }
}

void PageRouter::forgetDestroyedPages()
{
    // A page destroyed while shown has left the stack by itself; its route must follow.
    bool changed = false;
    // Counts down because takeAt() shifts the later entries, which would make a rising index skip
    // one.
    for (int i = m_currentRoutes.size() - 1; i >= 0; --i) {
        if (!m_currentRoutes.at(i)->item()) {
            // This runs from a signal of the route itself, so deleting it at once would destroy
            // the sender in the middle of its emission.
            m_currentRoutes.takeAt(i)->deleteLater();
            changed = true;
        }
    }
    if (changed) {
        reevaluateParamMapProperties();
        Q_EMIT navigationChanged();
    }
}

// Replaces the whole stack. Positions whose name and data match keep their route object, the
// others take the incoming one, and routes dropped on the way are cached or deleted before the new
// stack is pushed.
void PageRouter::navigateToRoute(QJSValue route)
{
    const QList<ParsedRoute *> incoming = parseRoutes(route);
    // Cut to the new length, so going from three routes to one leaves the last two out and they
    // count as leaving.
    QList<ParsedRoute *> resolved = m_currentRoutes.mid(0, incoming.size());

    for (int i = 0; i < incoming.size(); ++i) {
        ParsedRoute *next = incoming.at(i);
        if (i < resolved.size()) {
            // A reference into the list, so assigning to it replaces the route at this position.
            ParsedRoute *&entry = resolved[i];
            if (entry->name != next->name || entry->data != next->data) {
                entry = next;
            } else {
                // Same route with perhaps new properties: the old object stays and the incoming
                // one has no further use.
                entry->properties = next->properties;
                delete next;
            }
        } else {
            resolved.append(next);
        }
    }

    // Emptied before any route is cached or deleted, so a page destroyed on the way finds no entry
    // here for forgetDestroyedPages to remove.
    const QList<ParsedRoute *> leaving = m_currentRoutes;
    m_currentRoutes.clear();
    for (ParsedRoute *current : leaving) {
        if (!resolved.contains(current)) {
            // Happens before the pushes below, so a page that changes position can be reused.
            // Going from A, B to just B replaces A with a new B, and pushParsed can then take the
            // old B page from the cache.
            placeInCache(current);
        }
    }

    if (m_pageStack) {
        m_pageStack->clear();
    }
    // Creating each page runs its QML, which may destroy the router before the next one.
    QPointer<PageRouter> guard(this);
    for (ParsedRoute *next : qAsConst(resolved)) {
        // Kept routes pass through here as well, because both the list and the stack were emptied;
        // each push appends its route again.
        pushParsed(next);
        if (!guard) {
            return;
        }
    }

    reevaluateParamMapProperties();
    Q_EMIT navigationChanged();
}

// Adds one route on top of the current ones. An array is not unpacked here, unlike in
// navigateToRoute.
void PageRouter::pushRoute(QJSValue route)
{
    // Creating the page runs its QML, which may destroy the router.
    QPointer<PageRouter> guard(this);
    pushParsed(parseRoute(route));
    if (guard) {
        Q_EMIT navigationChanged();
    }
}

// Needs a valid index and handles only the router's side: taking the page off the stack and
// emitting navigationChanged are left to the caller.
void PageRouter::dropRoute(int index)
{
    ParsedRoute *route = m_currentRoutes.takeAt(index);
    reevaluateParamMapProperties();
    placeInCache(route);
}

void PageRouter::popRoute()
{
    if (m_currentRoutes.isEmpty()) {
        return;
    }
    // The route's own page, not whatever is last: the two agree unless a page died.
    if (m_pageStack && m_currentRoutes.last()->item()) {
        m_pageStack->removeItem(QVariant::fromValue(m_currentRoutes.last()->item()));
    }
    // Comes after the removal from the stack, because dropping a route that does not cache deletes
    // it and its item could no longer be read.
    dropRoute(m_currentRoutes.size() - 1);
    Q_EMIT navigationChanged();
}

void PageRouter::bringToView(QJSValue route)
{
    if (!m_pageStack) {
        qCCritical(LumoranaLog) << noStackMessage;
        return;
    }
    // A number is a position on the stack; any other value is looked up as a route.
    if (route.isNumber()) {
        const double index = route.toNumber();
        // Out of range for an int is out of range for the stack too.
        if (std::isfinite(index) && index > -2 && index < std::numeric_limits<int>::max()) {
            m_pageStack->setCurrentIndex(static_cast<int>(index));
        }
        return;
    }

    // Needed only for the comparison, and freed on either way out.
    QScopedPointer<ParsedRoute> parsed(parseRoute(route));
    for (int i = 0; i < m_currentRoutes.size(); ++i) {
        if (m_currentRoutes.at(i)->sameRoute(parsed.data())) {
            // Routes and stack pages are kept in the same order, so the route's position serves as
            // the page's index.
            m_pageStack->setCurrentIndex(i);
            return;
        }
    }
    qCWarning(LumoranaLog) << "Route" << parsed->name << "with data" << parsed->data << "is not on the current stack of routes.";
}

// Tests whether the given routes are the beginning of the current stack. With A, B, C shown, both
// A and [A, B] are active while [B] is not, and an empty array always is.
bool PageRouter::routeActive(QJSValue route)
{
    const QList<ParsedRoute *> parsed = parseRoutes(route);
    bool active = parsed.size() <= m_currentRoutes.size();
    for (int i = 0; active && i < parsed.size(); ++i) {
        const ParsedRoute *wanted = parsed.at(i);
        const ParsedRoute *current = m_currentRoutes.at(i);
        // A route given without data matches any data; with data, both must be equal.
        active = wanted->name == current->name && (!wanted->data.isValid() || wanted->data == current->data);
    }
    qDeleteAll(parsed);
    return active;
}

// Gives each route in the object form that navigateToRoute accepts, with its properties beside
// route and data, so a saved result can be passed back later.
QJSValue PageRouter::currentRoutes() const
{
    QQmlEngine *engine = qmlEngine(this);
    // Without an engine, as for a router made from C++, no script array can be built and the
    // result is undefined.
    if (!engine) {
        return QJSValue();
    }
    QJSValue result = engine->newArray(m_currentRoutes.size());
    for (int i = 0; i < m_currentRoutes.size(); ++i) {
        const ParsedRoute *route = m_currentRoutes.at(i);
        QJSValue object = engine->newObject();
        object.setProperty(QStringLiteral("route"), route->name);
        object.setProperty(QStringLiteral("data"), engine->toScriptValue(route->data));
        for (auto it = route->properties.cbegin(); it != route->properties.cend(); ++it) {
            object.setProperty(it.key(), engine->toScriptValue(it.value()));
        }
        result.setProperty(i, object);
    }
    return result;
}

void PageRouter::classBegin()
{
}

// Builds the first pages only now, when initialRoute, the stack and the declared routes have been
// set from QML.
void PageRouter::componentComplete()
{
    if (!m_pageStack) {
        qCCritical(LumoranaLog) << noStackMessage;
        return;
    }
    Q_EMIT pageStackChanged();
    // Routes pushed before completion give way to the initial ones.
    qDeleteAll(m_currentRoutes);
    m_currentRoutes.clear();
    // A list of routes makes the initial stack, outermost first.
    const QList<ParsedRoute *> initial = parseRoutes(m_initialRoute);
    QPointer<PageRouter> guard(this);
    for (int i = 0; i < initial.size(); ++i) {
        pushParsed(initial.at(i));
        // Creating a page runs its QML, which may destroy the router.
        if (!guard) {
            // Routes not yet pushed belong to nobody once the router is gone. The one at i was
            // already handed to pushParsed.
            qDeleteAll(initial.mid(i + 1));
            return;
        }
    }
}

// Finds the page that contains the object and returns that route's data. Pooled pages count too,
// so a preloaded page can read its data before it is shown.
QVariant PageRouter::dataFor(QObject *object, bool *found) const
{
    if (found) {
        *found = true;
    }
    QHash<const QObject *, const ParsedRoute *> routeForPage;
    for (const auto pool : {&m_cache, &m_preload}) {
        const QList<ParsedRoute *> routes = pool->values();
        for (const ParsedRoute *route : routes) {
            routeForPage.insert(route->item(), route);
        }
    }
    // Added after the pools, so a current route would replace a pooled one for the same page.
    for (const ParsedRoute *route : m_currentRoutes) {
        routeForPage.insert(route->item(), route);
    }
    // Routes whose page is gone were all stored under null, which stands for no page.
    routeForPage.remove(nullptr);

    // The visual chain goes first, as an item can be shown inside a page without being its QObject
    // child. The walk starts at the object, so a page finds itself.
    if (auto item = qobject_cast<QQuickItem *>(object)) {
        for (; item; item = item->parentItem()) {
            if (const ParsedRoute *route = routeForPage.value(item)) {
                return route->data;
            }
        }
    }
    // Covers non-visual objects, such as a timer inside a page, and items whose visual parents
    // lead to no page.
    for (QObject *current = object; current; current = current->parent()) {
        if (const ParsedRoute *route = routeForPage.value(current)) {
            return route->data;
        }
    }
    // Tells an object outside all pages from one whose route simply has no data, since both return
    // an invalid QVariant.
    if (found) {
        *found = false;
    }
    return QVariant();
}

// Walks up the QObject parents to the nearest current page and compares its position with the
// stack's current index. Pooled pages are not searched, so objects in them get the warning and
// false.
bool PageRouter::isActive(QObject *object) const
{
    for (QObject *current = object; current; current = current->parent()) {
        for (int i = 0; i < m_currentRoutes.size(); ++i) {
            if (m_currentRoutes.at(i)->item() == current) {
                return m_pageStack && m_pageStack->currentIndex() == i;
            }
        }
    }
    qCWarning(LumoranaLog) << "Object" << object << "not in current routes";
    return false;
}

namespace
{
// Every ancestor of the object through visual and object parents alike, nearest first; the
// object itself is not part of it.
QList<QObject *> flatParentTree(QObject *object)
{
    QList<QObject *> tree;
    // Visual and object parent are often the same object; remembering those seen lists each one
    // once and guarantees that the walk ends.
    QSet<QObject *> seen{object};
    QList<QObject *> pending{object};
    while (!pending.isEmpty()) {
        // Taking from the front while parents are added at the back visits the tree level by
        // level, which gives the nearest-first order.
        QObject *current = pending.takeFirst();
        QObject *parents[] = {current->parent(), nullptr};
        if (auto item = qobject_cast<QQuickItem *>(current)) {
            parents[1] = item->parentItem();
        }
        for (QObject *parent : parents) {
            if (parent && !seen.contains(parent)) {
                seen.insert(parent);
                tree.append(parent);
                pending.append(parent);
            }
        }
    }
    return tree;
}
}

// Navigates from the page that holds the object: routes above it are dropped, the page itself too
// when replacing, and then the new routes are pushed. From B in A, B, C, pushing D gives A, B, D,
// and replacing with D gives A, D.
void PageRouter::pushFromObject(QObject *object, QJSValue route, bool replace)
{
    int index = -1;
    const QList<QObject *> tree = object ? flatParentTree(object) : QList<QObject *>();
    // Pages inside pages: the nearest one is the page the object belongs to.
    for (QObject *ancestor : tree) {
        for (int i = 0; i < m_currentRoutes.size() && index < 0; ++i) {
            if (m_currentRoutes.at(i)->item() == ancestor) {
                index = i;
            }
        }
        if (index >= 0) {
            break;
        }
    }
    if (index < 0) {
        qCWarning(LumoranaLog) << "Object" << object << "not in current routes";
        return;
    }

    // An undefined route means nothing to push, so the call only goes back to the object's page.
    const QList<ParsedRoute *> parsed = route.isUndefined() ? QList<ParsedRoute *>() : parseRoutes(route);
    if (m_pageStack) {
        m_pageStack->pop(m_currentRoutes.at(index)->item());
    }
    if (replace) {
        QQuickItem *page = m_currentRoutes.at(index)->item();
        if (m_pageStack && page) {
            m_pageStack->removeItem(QVariant::fromValue(page));
        }
        // Leaves the stack like any route navigated away from.
        dropRoute(index);
    } else {
        // The page stays, so dropping starts just above it. When replacing, dropRoute has already
        // moved the next route down to this index.
        ++index;
    }
    while (m_currentRoutes.size() > index) {
        // The index stays fixed because each drop shifts the following route into its place.
        dropRoute(index);
    }

    // Creating each page runs its QML, which may destroy the router before the next one.
    QPointer<PageRouter> guard(this);
    for (ParsedRoute *next : parsed) {
        if (guard) {
            pushParsed(next);
        } else {
            // With the router gone nobody else would free the remaining routes.
            delete next;
        }
    }
    if (guard) {
        Q_EMIT navigationChanged();
    }
}

// Takes ownership of the route. A key that is already pooled keeps its existing page, and the new
// request is deleted.
void PageRouter::preload(ParsedRoute *route)
{
    if (m_preload.contains(route->key())) {
        delete route;
        return;
    }
    PageRoute *definition = routeNamed(route->name);
    if (!definition) {
        qCCritical(LumoranaLog) << "Route" << route->name << "not defined";
        delete route;
        return;
    }
    createWhenReady(definition->component(), route, &PageRouter::createAndCache);
}

// The route passed in serves only as a key and is deleted too. A page that has since been pushed
// was taken out of the pool by pushParsed, so it stays on the stack.
void PageRouter::unpreload(ParsedRoute *route)
{
    delete m_preload.take(route->key());
    delete route;
}

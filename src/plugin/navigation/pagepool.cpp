// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#include "pagepool.h"
#include "loggingcategory.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>

#include <memory>

namespace
{
void warnAboutErrors(const QQmlComponent *component)
{
    qCWarning(LumoranaLog) << component->errors();
}

// A JavaScript callback that throws would otherwise fail without a word.
void callBack(QJSValue &callback, QQmlEngine *engine, QQuickItem *page)
{
    // newQObject() would give a parentless page to the JavaScript collector unless its ownership
    // was set explicitly, so callers set it before coming here.
    const QJSValue result = callback.call({engine->newQObject(page)});
    if (result.isError()) {
        qCWarning(LumoranaLog) << "PagePool callback failed:" << result.toString();
    }
}
}

PagePool::PagePool(QObject *parent)
    : QObject(parent)
{
}

// Components are children of the pool and go with it; cached pages may still be shown by a view,
// so they are released rather than deleted outright.
PagePool::~PagePool()
{
    releaseCachedPages();
}

QUrl PagePool::lastLoadedUrl() const
{
    return m_lastLoadedUrl;
}

QQuickItem *PagePool::lastLoadedItem() const
{
    return m_lastLoadedItem;
}

QList<QObject *> PagePool::items() const
{
    QList<QObject *> result;
    result.reserve(m_itemForUrl.size());
    for (QQuickItem *item : m_itemForUrl) {
        result.append(item);
    }
    return result;
}

QList<QUrl> PagePool::urls() const
{
    // Taken from the reverse map, so the order need not match that of items().
    return m_urlForItem.values();
}

bool PagePool::cachePages() const
{
    return m_cachePages;
}

void PagePool::setCachePages(bool cache)
{
    if (cache == m_cachePages) {
        return;
    }
    // Switching caching on drops the components kept for uncached loads. Switching it off clears
    // nothing, so pages already cached are still found by later loads.
    if (cache) {
        clear();
    }
    m_cachePages = cache;
    Q_EMIT cachePagesChanged();
}

QQuickItem *PagePool::loadPage(const QString &url, QJSValue callback)
{
    return loadPageWithProperties(url, QVariantMap(), callback);
}

// With a callable callback the page is delivered through it and the return value is null, even on
// success; without one the page is returned. A null result therefore means failure only when no
// callback was given.
QQuickItem *PagePool::loadPageWithProperties(const QString &url, const QVariantMap &properties, QJSValue callback)
{
    QQmlEngine *engine = qmlEngine(this);
    if (!engine) {
        qCWarning(LumoranaLog) << "PagePool cannot load pages without a QML engine";
        return nullptr;
    }

    // The resolved form is the key of the maps, so a relative name and its absolute URL reach the
    // same entry.
    const QUrl actualUrl = resolvedUrl(url);
    // The callback is application code that may destroy the pool.
    QPointer<PagePool> guard(this);

    // A cached page comes back as it is: the properties passed this time are not applied to it.
    if (QQuickItem *cached = m_itemForUrl.value(actualUrl)) {
        m_lastLoadedUrl = actualUrl;
        m_lastLoadedItem = cached;
        if (callback.isCallable()) {
            callBack(callback, engine, cached);
            if (!guard) {
                return nullptr;
            }
            Q_EMIT lastLoadedUrlChanged();
            Q_EMIT lastLoadedItemChanged();
            return nullptr;
        }
        Q_EMIT lastLoadedUrlChanged();
        Q_EMIT lastLoadedItemChanged();
        return cached;
    }

    // Kept by an earlier uncached load, so that a repeated load makes a new page without compiling
    // the file again.
    QQmlComponent *component = m_componentForUrl.value(actualUrl);
    if (!component) {
        component = new QQmlComponent(engine, actualUrl, QQmlComponent::PreferSynchronous, this);
    }

    // PreferSynchronous still leaves some URLs, such as those on a network, loading here. Without
    // a callback there is nobody to hand the page to later, so the load is abandoned.
    if (component->isLoading()) {
        m_componentForUrl.remove(actualUrl);
        if (!callback.isCallable()) {
            component->deleteLater();
            return nullptr;
        }
        connect(component, &QQmlComponent::statusChanged, this, [this, component, properties, callback](QQmlComponent::Status status) {
            if (status != QQmlComponent::Loading) {
                // Disconnected first, so that the load is finished once whatever the component
                // reports afterwards. An error ends the wait too, and finishAsynchronousLoad()
                // sorts it out.
                disconnect(component, &QQmlComponent::statusChanged, this, nullptr);
                finishAsynchronousLoad(component, properties, callback);
            }
        });
        return nullptr;
    }

    if (!component->isReady()) {
        warnAboutErrors(component);
        m_componentForUrl.remove(actualUrl);
        component->deleteLater();
        return nullptr;
    }

    QQuickItem *page = createFromComponent(component, properties);
    if (!page) {
        // A component found in the map stays there for the next attempt; one made by this call is
        // not stored yet and would otherwise linger until the pool goes.
        if (m_componentForUrl.value(actualUrl) != component) {
            component->deleteLater();
        }
        return nullptr;
    }
    // Caching keeps the page and drops its component; otherwise the component is kept and the page
    // belongs to the JavaScript collector. C++ ownership stops the collector from deleting a page
    // the maps still point to.
    if (m_cachePages) {
        m_componentForUrl.remove(actualUrl);
        component->deleteLater();
        QQmlEngine::setObjectOwnership(page, QQmlEngine::CppOwnership);
        cachePage(component->url(), page);
    } else {
        m_componentForUrl.insert(actualUrl, component);
        QQmlEngine::setObjectOwnership(page, QQmlEngine::JavaScriptOwnership);
    }
    // cachePage() emits signals, and their handlers may have destroyed the pool, so no member is
    // touched before this check.
    if (!guard) {
        return nullptr;
    }

    // Both values are written before either signal, so a handler of the first already sees the
    // matching item.
    m_lastLoadedUrl = actualUrl;
    m_lastLoadedItem = page;
    Q_EMIT lastLoadedUrlChanged();
    if (!guard) {
        return nullptr;
    }
    Q_EMIT lastLoadedItemChanged();
    if (!guard) {
        return nullptr;
    }
    // Runs after the signals here, whereas a cached page is handed to the callback before them.
    if (callback.isCallable()) {
        callBack(callback, engine, page);
        return nullptr;
    }
    return page;
}

// The page goes to the callback alone: neither the cache nor the last loaded URL and item record
// it.
void PagePool::finishAsynchronousLoad(QQmlComponent *component, const QVariantMap &properties, QJSValue callback)
{
    const QUrl url = component->url();
    if (!component->isReady()) {
        warnAboutErrors(component);
        component->deleteLater();
        return;
    }

    // The callback is application code that may destroy the pool before the component is kept.
    QPointer<PagePool> guard(this);
    if (QQuickItem *page = createFromComponent(component, properties)) {
        // Not cached, so nothing else would ever delete it.
        QQmlEngine::setObjectOwnership(page, QQmlEngine::JavaScriptOwnership);
        if (QQmlEngine *engine = qmlEngine(this)) {
            callBack(callback, engine, page);
        }
        if (!guard) {
            component->deleteLater();
            return;
        }
    }

    if (m_cachePages) {
        component->deleteLater();
        return;
    }
    // A loading component is not in the map, so two loads of one URL can be under way together.
    // The second to finish finds the first one's component here and replaces it.
    QQmlComponent *previous = m_componentForUrl.value(url);
    if (previous && previous != component) {
        previous->deleteLater();
    }
    m_componentForUrl.insert(url, component);
}

QQuickItem *PagePool::createFromComponent(QQmlComponent *component, const QVariantMap &properties)
{
    // createWithInitialProperties() would drop an object that misses required properties
    // without deleting it; made in steps, the object stays ours to dispose of.
    QObject *object = component->beginCreate(qmlContext(this));
    if (object) {
        // Set between beginCreate() and completeCreate(), so the values are in place before the
        // page's Component.onCompleted runs and can satisfy its required properties.
        component->setInitialProperties(object, properties);
        component->completeCreate();
    }
    if (!object || component->isError()) {
        warnAboutErrors(component);
        if (object) {
            object->deleteLater();
        }
        return nullptr;
    }

    auto item = qobject_cast<QQuickItem *>(object);
    if (!item) {
        qCWarning(LumoranaLog) << "Storing Non-QQuickItem in PagePool not supported";
        object->deleteLater();
        return nullptr;
    }
    return item;
}

// The two maps mirror each other and must change together: one finds the page for a URL, the other
// the URL for a page.
void PagePool::cachePage(const QUrl &url, QQuickItem *page)
{
    m_itemForUrl.insert(url, page);
    m_urlForItem.insert(page, url);
    // A cached page may still be destroyed by whoever shows it; the pool must not keep it.
    connect(page, &QObject::destroyed, this, [this, page]() {
        forgetPage(page);
    });
    Q_EMIT itemsChanged();
    Q_EMIT urlsChanged();
}

void PagePool::forgetPage(QQuickItem *page)
{
    // Only a key by now: the page is being destroyed.
    const auto it = m_urlForItem.find(page);
    if (it == m_urlForItem.end()) {
        return;
    }
    // The URL is read through the iterator, so this must come before the erase that invalidates
    // it.
    m_itemForUrl.remove(it.value());
    m_urlForItem.erase(it);
    Q_EMIT itemsChanged();
    Q_EMIT urlsChanged();
}

QUrl PagePool::urlForPage(QQuickItem *item) const
{
    return m_urlForItem.value(item);
}

QQuickItem *PagePool::pageForUrl(const QUrl &url) const
{
    return m_itemForUrl.value(resolvedUrl(url.toString()), nullptr);
}

bool PagePool::contains(const QVariant &page) const
{
    // An item is looked up by its pointer alone; only values that hold no item are tried as a URL.
    if (auto item = qobject_cast<QQuickItem *>(page.value<QObject *>())) {
        return m_urlForItem.contains(item);
    }
    if (page.canConvert<QString>()) {
        return m_itemForUrl.contains(resolvedUrl(page.toString()));
    }
    return false;
}

void PagePool::deletePage(const QVariant &page)
{
    if (!contains(page)) {
        return;
    }

    QQuickItem *item = qobject_cast<QQuickItem *>(page.value<QObject *>());
    if (!item) {
        const QString url = page.toString();
        if (url.isEmpty()) {
            return;
        }
        item = m_itemForUrl.value(resolvedUrl(url));
    }
    const QUrl url = m_urlForItem.value(item);
    if (url.isEmpty()) {
        return;
    }

    // The entries go now although deletion waits for the event loop, so a load in between makes a
    // new page instead of returning the dying one.
    m_itemForUrl.remove(url);
    m_urlForItem.remove(item);
    disconnect(item, &QObject::destroyed, this, nullptr);
    item->deleteLater();
    Q_EMIT itemsChanged();
    Q_EMIT urlsChanged();
}

QUrl PagePool::resolvedUrl(const QString &file) const
{
    const QUrl url(file);
    // For example, "qrc:/A.qml" has a scheme and is returned unchanged, while "pages/A.qml" is
    // resolved against the context the pool was created in.
    if (!url.scheme().isEmpty()) {
        return url;
    }
    QQmlContext *context = qmlContext(this);
    return context ? context->resolvedUrl(url) : url;
}

bool PagePool::isLocalUrl(const QUrl &url) const
{
    return url.isLocalFile() || url.scheme().isEmpty() || url.scheme() == QLatin1String("qrc");
}

void PagePool::releaseCachedPages()
{
    for (QQuickItem *page : qAsConst(m_itemForUrl)) {
        disconnect(page, &QObject::destroyed, this, nullptr);
        // No visual parent means no view is showing the page, so it can be deleted.
        if (!page->parentItem()) {
            page->deleteLater();
            QQmlEngine::setObjectOwnership(page, QQmlEngine::JavaScriptOwnership);
            continue;
        }
        // A view holds its pages as child items, which the QML engine's collector does not see:
        // handed over now, a shown page would be collected under the view. It goes to the
        // engine once it is no longer shown.
        auto handOver = std::make_shared<QMetaObject::Connection>();
        *handOver = connect(page, &QQuickItem::parentChanged, page, [page, handOver](QQuickItem *parent) {
            if (!parent) {
                disconnect(*handOver);
                QQmlEngine::setObjectOwnership(page, QQmlEngine::JavaScriptOwnership);
            }
        });
    }
    m_itemForUrl.clear();
    m_urlForItem.clear();
}

void PagePool::clear()
{
    for (QQmlComponent *component : qAsConst(m_componentForUrl)) {
        component->deleteLater();
    }
    m_componentForUrl.clear();
    releaseCachedPages();

    // Everything is reset before the first signal, so handlers find an empty pool.
    m_lastLoadedUrl = QUrl();
    m_lastLoadedItem = nullptr;
    Q_EMIT lastLoadedUrlChanged();
    Q_EMIT lastLoadedItemChanged();
    Q_EMIT itemsChanged();
    Q_EMIT urlsChanged();
}

// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#ifndef PAGEPOOL_H
#define PAGEPOOL_H

#include <QHash>
#include <QJSValue>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QUrl>
#include <QVariantMap>

class QQmlComponent;

// Loads pages from component files by URL and, while cachePages is set, keeps each page so that
// asking again for the same URL gives the same object.
class PagePool : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QUrl lastLoadedUrl READ lastLoadedUrl NOTIFY lastLoadedUrlChanged FINAL)
    Q_PROPERTY(QQuickItem *lastLoadedItem READ lastLoadedItem NOTIFY lastLoadedItemChanged FINAL)
    Q_PROPERTY(QList<QObject *> items READ items NOTIFY itemsChanged FINAL)
    Q_PROPERTY(QList<QUrl> urls READ urls NOTIFY urlsChanged FINAL)
    Q_PROPERTY(bool cachePages READ cachePages WRITE setCachePages NOTIFY cachePagesChanged FINAL)

public:
    explicit PagePool(QObject *parent = nullptr);
    ~PagePool() override;

    QUrl lastLoadedUrl() const;
    QQuickItem *lastLoadedItem() const;
    QList<QObject *> items() const;
    QList<QUrl> urls() const;

    bool cachePages() const;
    void setCachePages(bool cache);

    Q_INVOKABLE QQuickItem *loadPage(const QString &url, QJSValue callback = QJSValue());
    Q_INVOKABLE QQuickItem *loadPageWithProperties(const QString &url, const QVariantMap &properties, QJSValue callback = QJSValue());
    Q_INVOKABLE QUrl urlForPage(QQuickItem *item) const;
    Q_INVOKABLE QQuickItem *pageForUrl(const QUrl &url) const;
    Q_INVOKABLE bool contains(const QVariant &page) const;
    Q_INVOKABLE void deletePage(const QVariant &page);
    Q_INVOKABLE QUrl resolvedUrl(const QString &file) const;
    Q_INVOKABLE bool isLocalUrl(const QUrl &url) const;
    Q_INVOKABLE void clear();

Q_SIGNALS:
    void lastLoadedUrlChanged();
    void lastLoadedItemChanged();
    void itemsChanged();
    void urlsChanged();
    void cachePagesChanged();

private:
    QQuickItem *createFromComponent(QQmlComponent *component, const QVariantMap &properties);
    void finishAsynchronousLoad(QQmlComponent *component, const QVariantMap &properties, QJSValue callback);
    void cachePage(const QUrl &url, QQuickItem *page);
    void forgetPage(QQuickItem *page);
    // Gives cached pages away: shown ones to the QML engine, the others to deletion.
    void releaseCachedPages();

    QUrl m_lastLoadedUrl;
    QPointer<QQuickItem> m_lastLoadedItem;
    QHash<QUrl, QQuickItem *> m_itemForUrl;
    QHash<QUrl, QQmlComponent *> m_componentForUrl;
    QHash<QQuickItem *, QUrl> m_urlForItem;
    bool m_cachePages = true;
};

#endif

// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#ifndef PAGEROUTE_H
#define PAGEROUTE_H

#include <QObject>
#include <QPointer>
#include <QQmlComponent>

// A named page component of a PageRouter.
class PageRoute : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged FINAL)
    Q_PROPERTY(QQmlComponent *component READ component WRITE setComponent NOTIFY componentChanged FINAL)
    Q_PROPERTY(bool cache READ cache WRITE setCache NOTIFY cacheChanged FINAL)
    Q_PROPERTY(int cost READ cost WRITE setCost NOTIFY costChanged FINAL)
    Q_CLASSINFO("DefaultProperty", "component")

public:
    explicit PageRoute(QObject *parent = nullptr);

    QString name() const;
    void setName(const QString &name);

    // Null while unset and again after the component is destroyed; the router then refuses to push
    // the route.
    QQmlComponent *component() const;
    void setComponent(QQmlComponent *component);

    bool cache() const;
    void setCache(bool cache);

    int cost() const;
    void setCost(int cost);

Q_SIGNALS:
    void nameChanged();
    void componentChanged();
    void cacheChanged();
    void costChanged();

private:
    QString m_name;
    QPointer<QQmlComponent> m_component;
    // Caching is opt-in: without it a page is deleted as soon as its route leaves the stack, and a
    // preloaded page is discarded.
    bool m_cache = false;
    // Weight of one page against the capacity of the router's pools, so a cost of 3 counts like
    // three default pages.
    int m_cost = 1;
};

#endif

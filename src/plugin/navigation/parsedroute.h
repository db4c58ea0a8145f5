// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#ifndef PARSEDROUTE_H
#define PARSEDROUTE_H

#include <QObject>
#include <QPair>
#include <QPointer>
#include <QQuickItem>
#include <QSharedPointer>
#include <QVariant>

// The identity of a data value in the process-wide table shared by every router; equal values
// have the same identity while a holder of it lives. The entry goes with its last holder.
struct RouteDataEntry {
    QVariant data;
    quint32 id;
    uint bucket;
};
using RouteDataId = QSharedPointer<const RouteDataEntry>;
RouteDataId routeDataId(const QVariant &data);
// Identities currently held, for diagnostics.
int routeDataIdCount();

// One instance of a route: a name with its data and extra properties, and once created, its page.
class ParsedRoute : public QObject
{
    Q_OBJECT

public:
    // Routes are cached by name and the identity of their data.
    using Key = QPair<QString, quint32>;

    explicit ParsedRoute(const QString &name = QString(), const QVariant &data = QVariant(),
                         const QVariantMap &properties = QVariantMap());
    // The page goes with its route.
    ~ParsedRoute() override;

    QQuickItem *item() const;
    // A previous, different page is deleted: nothing else refers to it.
    void setItem(QQuickItem *item);

    Key key() const;
    // Name and data, the identity a route is pushed, cached and preloaded by.
    bool sameRoute(const ParsedRoute *other) const;

    QString name;
    QVariant data;
    QVariantMap properties;
    bool cache = false;

Q_SIGNALS:
    void itemDestroyed();

private:
    QPointer<QQuickItem> m_item;
    // Keeps the identity of the data alive while this route may sit under its key.
    mutable RouteDataId m_dataId;
};

#endif

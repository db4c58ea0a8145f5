// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#include "parsedroute.h"
#include "pagerouterattached.h"

#include <QGlobalStatic>
#include <QHash>
#include <QRandomGenerator>

namespace
{
struct RouteDataTable {
    QHash<quint32, QWeakPointer<const RouteDataEntry>> byId;
    // Buckets by a hash that equal values share, so a lookup compares only a few candidates.
    QMultiHash<uint, quint32> byBucket;
};
Q_GLOBAL_STATIC(RouteDataTable, routeDataTable)

// QVariant equality converts between types (1 == 1.0 == "1"), so the bucket follows the number a
// value converts to, or else its text; values with neither (lists, maps) share one bucket.
uint bucketOf(const QVariant &data)
{
    bool isNumber = false;
    const double number = data.toDouble(&isNumber);
    if (isNumber) {
        return qHash(number == 0 ? 0.0 : number);
    }
    return qHash(data.toString());
}

void dropEntry(const RouteDataEntry *entry)
{
    if (!routeDataTable.isDestroyed()) {
        routeDataTable->byId.remove(entry->id);
        routeDataTable->byBucket.remove(entry->bucket, entry->id);
    }
    delete entry;
}

// A page no route refers to any more is deleted with the next turn of the event loop.
void releasePage(QQuickItem *page)
{
    if (auto attached = qobject_cast<PageRouterAttached *>(qmlAttachedPropertiesObject<PageRouter>(page, false))) {
        attached->releasePage();
    }
    page->deleteLater();
}
}

RouteDataId routeDataId(const QVariant &data)
{
    RouteDataTable *table = routeDataTable;
    const uint bucket = bucketOf(data);
    for (auto it = table->byBucket.constFind(bucket); it != table->byBucket.constEnd() && it.key() == bucket; ++it) {
        RouteDataId held = table->byId.value(it.value()).toStrongRef();
        if (held && held->data == data) {
            return held;
        }
    }
    quint32 id;
    do {
        id = QRandomGenerator::system()->generate();
    } while (table->byId.contains(id));
    RouteDataId entry(new RouteDataEntry{data, id, bucket}, dropEntry);
    table->byId.insert(id, entry);
    table->byBucket.insert(bucket, id);
    return entry;
}

int routeDataIdCount()
{
    return routeDataTable->byId.size();
}

ParsedRoute::ParsedRoute(const QString &name, const QVariant &data, const QVariantMap &properties)
    : name(name)
    , data(data)
    , properties(properties)
{
}

ParsedRoute::~ParsedRoute()
{
    if (m_item) {
        releasePage(m_item);
    }
}

QQuickItem *ParsedRoute::item() const
{
    return m_item;
}

void ParsedRoute::setItem(QQuickItem *item)
{
    if (item == m_item) {
        return;
    }
    if (m_item) {
        disconnect(m_item, &QObject::destroyed, this, &ParsedRoute::itemDestroyed);
        releasePage(m_item);
    }
    m_item = item;
    if (m_item) {
        connect(m_item, &QObject::destroyed, this, &ParsedRoute::itemDestroyed);
    }
}

ParsedRoute::Key ParsedRoute::key() const
{
    // Taken once: the key must stay the same while the route sits under it (NaN equals nothing).
    if (!m_dataId) {
        m_dataId = routeDataId(data);
    }
    return qMakePair(name, m_dataId->id);
}

bool ParsedRoute::sameRoute(const ParsedRoute *other) const
{
    return other && name == other->name && data == other->data;
}

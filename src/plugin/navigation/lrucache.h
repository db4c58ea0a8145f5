// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#ifndef LRUCACHE_H
#define LRUCACHE_H

#include <QList>
#include <QMap>

// Owns cached values under a budget of cost rather than a count. Entries leave in insertion order:
// a hit takes its entry out, so use does not refresh it.
template<typename Key, typename Value>
class LruCache
{
public:
    LruCache() = default;
    LruCache(const LruCache &) = delete;
    LruCache &operator=(const LruCache &) = delete;
    ~LruCache()
    {
        qDeleteAll(m_items);
    }

    int capacity() const
    {
        return m_capacity;
    }
    void setCapacity(int capacity)
    {
        m_capacity = capacity;
        evict();
    }

    // Wide enough that costs near INT_MAX add up without overflow.
    qint64 totalCost() const
    {
        return m_totalCost;
    }

    // Most recently inserted first.
    QList<Key> evictionOrder() const
    {
        return m_evictionOrder;
    }

    bool contains(const Key &key) const
    {
        return m_items.contains(key);
    }

    Value *value(const Key &key) const
    {
        return m_items.value(key);
    }

    QList<Value *> values() const
    {
        return m_items.values();
    }

    void insert(const Key &key, Value *value, int cost)
    {
        if (m_items.contains(key)) {
            Value *previous = take(key);
            if (previous != value) {
                delete previous;
            }
        }
        // Every entry takes room: free entries would never be evicted.
        cost = qMax(1, cost);
        m_costs.insert(key, cost);
        m_totalCost += cost;
        m_items.insert(key, value);
        m_evictionOrder.prepend(key);
        evict();
    }

    // The caller owns the returned value, null when the key is not cached.
    Value *take(const Key &key)
    {
        Value *value = m_items.take(key);
        m_totalCost -= m_costs.take(key);
        m_evictionOrder.removeAll(key);
        return value;
    }

    void evict()
    {
        while (m_totalCost > m_capacity && !m_evictionOrder.isEmpty()) {
            const Key key = m_evictionOrder.takeLast();
            delete m_items.take(key);
            m_totalCost -= m_costs.take(key);
        }
    }

private:
    int m_capacity = 10;
    QList<Key> m_evictionOrder;
    QMap<Key, int> m_costs;
    qint64 m_totalCost = 0;
    QMap<Key, Value *> m_items;
};

#endif

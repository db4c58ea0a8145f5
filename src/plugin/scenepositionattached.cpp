/*
 * Reports where an item sits in its scene by adding up the positions of the item and its
 * ancestors. The constructor follows the parent chain and forwards each ancestor's moves as its
 * own signals; a reparented ancestor makes parentChangedOf() rebuild the chain above it.
 */
#include "scenepositionattached.h"

ScenePositionAttached::ScenePositionAttached(QObject *parent)
    : QObject(parent)
    , m_item(qobject_cast<QQuickItem *>(parent))
{
    trackFrom(m_item);
}

int ScenePositionAttached::x() const
{
    qreal sum = 0;
    for (QQuickItem *item = m_item; item; item = item->parentItem()) {
        sum += item->x();
    }
    // Truncated once, after the sum: 10.6 + 5.6 gives 16, not 15.
    return int(sum);
}

int ScenePositionAttached::y() const
{
    qreal sum = 0;
    for (QQuickItem *item = m_item; item; item = item->parentItem()) {
        sum += item->y();
    }
    return int(sum);
}

void ScenePositionAttached::trackFrom(QQuickItem *item)
{
    for (; item; item = item->parentItem()) {
        m_chain.append(item);
        connect(item, &QQuickItem::xChanged, this, &ScenePositionAttached::xChanged);
        connect(item, &QQuickItem::yChanged, this, &ScenePositionAttached::yChanged);
        connect(item, &QQuickItem::parentChanged, this, [this, item]() {
            parentChangedOf(item);
        });
    }
}

void ScenePositionAttached::parentChangedOf(QQuickItem *item)
{
    const int index = m_chain.indexOf(item);
    if (index < 0) {
        return;
    }
    // Keeps the chain up to and including the moved item, whose connections stay valid, and drops
    // the old ancestors so that they no longer signal here.
    while (m_chain.size() > index + 1) {
        if (QQuickItem *above = m_chain.takeLast()) {
            disconnect(above, nullptr, this, nullptr);
        }
    }
    trackFrom(item->parentItem());
    Q_EMIT xChanged();
    Q_EMIT yChanged();
}

ScenePositionAttached *ScenePositionAttached::qmlAttachedProperties(QObject *object)
{
    return new ScenePositionAttached(object);
}

// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#include "scenepositionattached.h"

#include <cmath>
#include <limits>

/*!
    \qmltype ScenePosition
    \inqmlmodule org.zeq.lumorana
    \since 2.5
    \brief The position of an item in its window's content coordinates.

    Attached to any item, \c ScenePosition.x and \c ScenePosition.y are the sums of the x and y
    of the item and all its visual ancestors, truncated toward zero, and change whenever the item
    or an ancestor moves or is reparented. Sums beyond the range of an int read as the nearest
    int; a sum that is not a number reads 0.

    The ancestors' scale, rotation and other transforms are not taken into account: for a scene
    position that follows them, use \c Item.mapToItem(null, 0, 0).
*/

namespace
{
// Truncation of a double outside the int range is undefined behaviour; such sums clamp.
int clampedToInt(qreal sum)
{
    if (std::isnan(sum)) {
        return 0;
    }
    if (sum >= qreal(std::numeric_limits<int>::max())) {
        return std::numeric_limits<int>::max();
    }
    if (sum <= qreal(std::numeric_limits<int>::min())) {
        return std::numeric_limits<int>::min();
    }
    return int(sum);
}
}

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
    return clampedToInt(sum);
}

int ScenePositionAttached::y() const
{
    qreal sum = 0;
    for (QQuickItem *item = m_item; item; item = item->parentItem()) {
        sum += item->y();
    }
    return clampedToInt(sum);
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

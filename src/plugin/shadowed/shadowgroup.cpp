// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#include "shadowgroup.h"

ShadowGroup::ShadowGroup(QObject *parent)
    : QObject(parent)
{
}

qreal ShadowGroup::size() const
{
    return m_size;
}

void ShadowGroup::setSize(qreal newSize)
{
    // An exact comparison is enough here: it filters out bindings that deliver the same number
    // again.
    if (newSize == m_size) {
        return;
    }
    // Stored as given, without a clamp; ShadowedRectangle passes it on unchanged.
    m_size = newSize;
    Q_EMIT changed();
}

qreal ShadowGroup::xOffset() const
{
    return m_xOffset;
}

void ShadowGroup::setXOffset(qreal newXOffset)
{
    if (newXOffset == m_xOffset) {
        return;
    }
    m_xOffset = newXOffset;
    // The changed() signal names no property, so a listener reads back all the values it needs, as
    // ShadowedRectangle does when it builds its shape or fills its node.
    Q_EMIT changed();
}

qreal ShadowGroup::yOffset() const
{
    return m_yOffset;
}

void ShadowGroup::setYOffset(qreal newYOffset)
{
    if (newYOffset == m_yOffset) {
        return;
    }
    m_yOffset = newYOffset;
    Q_EMIT changed();
}

QColor ShadowGroup::color() const
{
    return m_color;
}

void ShadowGroup::setColor(const QColor &newColor)
{
    if (newColor == m_color) {
        return;
    }
    // Stored before the signal, because a directly connected handler may read the colour while
    // changed() is still being emitted.
    m_color = newColor;
    Q_EMIT changed();
}

// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#include "cornersgroup.h"

CornersGroup::CornersGroup(QObject *parent)
    : QObject(parent)
{
}

void CornersGroup::setCorner(float &corner, qreal value)
{
    // Narrowed before the comparison: 0.1 as a double differs from its float, so comparing the raw
    // value would emit changed() on every repeated write.
    const float stored = float(value);
    if (stored == corner) {
        return;
    }
    corner = stored;
    Q_EMIT changed();
}

qreal CornersGroup::topLeft() const
{
    return m_topLeft;
}

void CornersGroup::setTopLeft(qreal newTopLeft)
{
    setCorner(m_topLeft, newTopLeft);
}

qreal CornersGroup::topRight() const
{
    return m_topRight;
}

void CornersGroup::setTopRight(qreal newTopRight)
{
    setCorner(m_topRight, newTopRight);
}

qreal CornersGroup::bottomLeft() const
{
    return m_bottomLeft;
}

void CornersGroup::setBottomLeft(qreal newBottomLeft)
{
    setCorner(m_bottomLeft, newBottomLeft);
}

qreal CornersGroup::bottomRight() const
{
    return m_bottomRight;
}

void CornersGroup::setBottomRight(qreal newBottomRight)
{
    setCorner(m_bottomRight, newBottomRight);
}

QVector4D CornersGroup::toVector4D(float all) const
{
    // Zero counts as set and gives a square corner; below zero means unset. With all = 8, top-left
    // 0 and the others at -1, the result is (8, 8, 8, 0).
    const auto pick = [all](float corner) {
        return corner < 0.0f ? all : corner;
    };
    return QVector4D{pick(m_bottomRight), pick(m_topRight), pick(m_bottomLeft), pick(m_topLeft)};
}

// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#include "paintedrectangleitem.h"

#include <QPainter>
#include <QQuickWindow>

#include <algorithm>
#include <cmath>

// Turns a shape into an item position, size and bounded texture size, then paints the shape into
// that texture. setShape() stores the shape and its painted area, which paint() reads later.
PaintedRectangleItem::PaintedRectangleItem(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
}

void PaintedRectangleItem::setShape(const ShadowedRectangleShape &shape)
{
    // A null area means nothing was accepted yet, so an equal shape still goes through.
    if (shape == m_shape && !m_paintedRect.isNull()) {
        return;
    }
    m_shape = shape;
    m_paintedRect = m_painter.acceptable(shape) ? ShadowedRectanglePainter::paintedRect(shape) : QRectF();
    setPosition(m_paintedRect.topLeft());
    setSize(m_paintedRect.size());
    // Past the bound the texture keeps the item's proportions and the painter scales down.
    const qreal longer = std::max(m_paintedRect.width(), m_paintedRect.height());
    // An 8192 by 2048 area gives 0.5, so a 4096 by 1024 texture.
    const qreal scale = longer > maximumTextureSide ? maximumTextureSide / longer : 1.0;
    setTextureSize(QSize(int(std::ceil(m_paintedRect.width() * scale)), int(std::ceil(m_paintedRect.height() * scale))));
    update();
}

void PaintedRectangleItem::paint(QPainter *painter)
{
    if (m_paintedRect.isEmpty()) {
        return;
    }
    // The painter draws the rectangle at the origin, with its shadow at negative coordinates.
    painter->translate(-m_paintedRect.topLeft());
    const qreal ratio = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    m_painter.paint(painter, m_shape, ratio);
}

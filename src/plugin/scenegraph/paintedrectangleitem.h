// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#ifndef PAINTEDRECTANGLEITEM_H
#define PAINTEDRECTANGLEITEM_H

#include "shadowedrectanglepainter.h"

#include <QQuickPaintedItem>

// The painted fallback of a ShadowedRectangle that asks for software drawing on a GPU window: the
// same picture as the shaders, painted into a texture that covers the item and its shadow. The
// texture is bounded: a huge item is painted at a lower resolution rather than in gigabytes.
class PaintedRectangleItem : public QQuickPaintedItem
{
    Q_OBJECT

public:
    // The longest texture side the fallback paints into.
    static constexpr int maximumTextureSide = 4096;

    explicit PaintedRectangleItem(QQuickItem *parent = nullptr);

    // Places this item over the shape's painted area, in its parent's coordinates.
    void setShape(const ShadowedRectangleShape &shape);

    void paint(QPainter *painter) override;

private:
    ShadowedRectangleShape m_shape;
    QRectF m_paintedRect;
    ShadowedRectanglePainter m_painter;
};

#endif

// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#ifndef SHADOWEDRECTANGLEPAINTER_H
#define SHADOWEDRECTANGLEPAINTER_H

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QVector4D>

class QPainter;

// What a shadowed rectangle draws, as the item hands it over; the painter normalises it the way
// the shaders do.
struct ShadowedRectangleShape {
    QSizeF size;
    // Corner radii as (bottom-right, top-right, bottom-left, top-left), like the shaders take them.
    QVector4D radius;
    QColor color;
    qreal borderWidth = 0.0;
    QColor borderColor;
    qreal shadowSize = 0.0;
    QPointF shadowOffset;
    QColor shadowColor;
    // Low-power drawing has no shadow, as on the GPU.
    bool lowPower = false;

    bool operator==(const ShadowedRectangleShape &other) const;
    bool operator!=(const ShadowedRectangleShape &other) const
    {
        return !(*this == other);
    }
};

// Paints a shadowed rectangle with QPainter into the same picture as the distance-field shaders:
// per-corner radii, a border inside the outline and the drop shadow. The shadow is evaluated once
// per geometry into a small image, with the straight middle of each side squeezed to one pixel,
// and stretched out when painted: its memory follows the corners and the shadow, not the area.
class ShadowedRectanglePainter
{
public:
    // Items with a side longer than this are refused: no painter draws them sensibly.
    static constexpr qreal maximumSide = 1 << 20;

    // The area painted around an item of this shape, in item coordinates.
    static QRectF paintedRect(const ShadowedRectangleShape &shape);
    // Whether the shape can be painted at all; warns once per painter when it is too large.
    bool acceptable(const ShadowedRectangleShape &shape);

    void paint(QPainter *painter, const ShadowedRectangleShape &shape, qreal devicePixelRatio);

    // The cached shadow, for tests and benchmarks: null when the shape has none.
    QImage shadowImage() const
    {
        return m_shadow;
    }

private:
    void updateShadow(const ShadowedRectangleShape &shape, qreal devicePixelRatio);

    QImage m_shadow;
    ShadowedRectangleShape m_shadowShape;
    qreal m_shadowRatio = 0.0;
    // The squeezed image's layout: where the stretched column and row are, in image pixels.
    QPointF m_shadowOrigin;
    QSizeF m_squeezed;
    bool m_warned = false;
};

#endif

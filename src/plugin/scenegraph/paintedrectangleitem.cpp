#include "paintedrectangleitem.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

PaintedRectangleItem::PaintedRectangleItem(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
}

void PaintedRectangleItem::setColor(const QColor &color)
{
    m_color = color;
    update();
}

void PaintedRectangleItem::setRadius(qreal radius)
{
    m_radius = radius;
    update();
}

void PaintedRectangleItem::setBorderColor(const QColor &color)
{
    m_borderColor = color;
    update();
}

void PaintedRectangleItem::setBorderWidth(qreal width)
{
    m_borderWidth = width;
    update();
}

void PaintedRectangleItem::paint(QPainter *painter)
{
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(Qt::transparent);

    // Negative or NaN values have no meaning here: square corners, no border. A border wider than
    // half the shorter side fills the whole item.
    const qreal halfSide = std::min(width(), height()) / 2.0;
    const qreal radius = std::isnan(m_radius) ? 0.0 : std::clamp(m_radius, 0.0, halfSide);
    const int borderWidth = std::isnan(m_borderWidth) ? 0 : int(std::floor(std::clamp(m_borderWidth, 0.0, halfSide)));

    // An unset colour paints nothing, rather than QPainter's opaque black.
    if (borderWidth > 0 && m_borderColor.isValid()) {
        painter->setBrush(m_borderColor);
        painter->drawRoundedRect(0, 0, int(width()), int(height()), radius, radius);
    }
    if (!m_color.isValid()) {
        return;
    }

    painter->setBrush(m_color);
    painter->drawRoundedRect(borderWidth, borderWidth, int(width() - borderWidth * 2), int(height() - borderWidth * 2), radius, radius);
}

#ifndef PAINTEDRECTANGLEITEM_H
#define PAINTEDRECTANGLEITEM_H

#include <QColor>
#include <QQuickPaintedItem>

// The software fallback of ShadowedRectangle: a rounded rectangle with a border, painted with
// QPainter; one radius for all corners and no shadow.
class PaintedRectangleItem : public QQuickPaintedItem
{
    Q_OBJECT

public:
    explicit PaintedRectangleItem(QQuickItem *parent = nullptr);

    void setColor(const QColor &color);
    void setRadius(qreal radius);
    void setBorderColor(const QColor &color);
    void setBorderWidth(qreal width);

    void paint(QPainter *painter) override;

private:
    QColor m_color;
    qreal m_radius = 0.0;
    QColor m_borderColor;
    qreal m_borderWidth = 0.0;
};

#endif

// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#ifndef BORDERGROUP_H
#define BORDERGROUP_H

#include <QColor>
#include <QObject>

// The "border" group of ShadowedRectangle: a border drawn inside the outline.
class BorderGroup : public QObject
{
    Q_OBJECT
    Q_PROPERTY(qreal width READ width WRITE setWidth NOTIFY changed)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY changed)

public:
    explicit BorderGroup(QObject *parent = nullptr);

    qreal width() const;
    void setWidth(qreal newWidth);

    QColor color() const;
    void setColor(const QColor &newColor);

Q_SIGNALS:
    void changed();

private:
    qreal m_width = 0.0;
    QColor m_color = Qt::black;
};

#endif

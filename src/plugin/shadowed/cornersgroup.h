// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#ifndef CORNERSGROUP_H
#define CORNERSGROUP_H

#include <QObject>
#include <QVector4D>

// The "corners" group of ShadowedRectangle: per-corner radii. A negative value leaves the corner
// to the item's radius.
class CornersGroup : public QObject
{
    Q_OBJECT
    Q_PROPERTY(qreal topLeftRadius READ topLeft WRITE setTopLeft NOTIFY changed)
    Q_PROPERTY(qreal topRightRadius READ topRight WRITE setTopRight NOTIFY changed)
    Q_PROPERTY(qreal bottomLeftRadius READ bottomLeft WRITE setBottomLeft NOTIFY changed)
    Q_PROPERTY(qreal bottomRightRadius READ bottomRight WRITE setBottomRight NOTIFY changed)

public:
    explicit CornersGroup(QObject *parent = nullptr);

    qreal topLeft() const;
    void setTopLeft(qreal newTopLeft);

    qreal topRight() const;
    void setTopRight(qreal newTopRight);

    qreal bottomLeft() const;
    void setBottomLeft(qreal newBottomLeft);

    qreal bottomRight() const;
    void setBottomRight(qreal newBottomRight);

    // Bottom-right, top-right, bottom-left, top-left, the order of the node and the shaders;
    // corners that are not set take all.
    QVector4D toVector4D(float all) const;

Q_SIGNALS:
    void changed();

private:
    void setCorner(float &corner, qreal value);

    float m_topLeft = -1.0;
    float m_topRight = -1.0;
    float m_bottomLeft = -1.0;
    float m_bottomRight = -1.0;
};

#endif

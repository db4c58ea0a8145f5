// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#ifndef SHADOWEDRECTANGLENODE_H
#define SHADOWEDRECTANGLENODE_H

#include "shadowedrectanglematerial.h"

#include <QColor>
#include <QRectF>
#include <QSGGeometryNode>
#include <QVector2D>
#include <QVector4D>

class ShadowedBorderRectangleMaterial;

// One quad that draws a rounded rectangle with border and shadow. Takes pixel values and hands
// the shaders normalised ones, in which the shorter side of the rectangle spans 2.
// Call setShaderType() before the first setBorderEnabled(), and setBorderEnabled() before the
// value setters, which write into the current material.
class ShadowedRectangleNode : public QSGGeometryNode
{
public:
    using ShaderType = ShadowedRectangleMaterial::ShaderType;

    ShadowedRectangleNode();

    ShaderType shaderType() const;
    void setShaderType(ShaderType shaderType);
    void setBorderEnabled(bool enabled);
    void setRect(const QRectF &rect);
    void setSize(qreal size);
    // Bottom-right, top-right, bottom-left, top-left.
    void setRadius(const QVector4D &radius);
    void setOffset(const QVector2D &offset);
    void setColor(const QColor &color);
    void setShadowColor(const QColor &color);
    void setBorderWidth(qreal width);
    void setBorderColor(const QColor &color);
    void updateGeometry();

    ShadowedRectangleMaterial *shadowedMaterial() const;

protected:
    virtual ShadowedRectangleMaterial *createBorderlessMaterial();
    virtual ShadowedBorderRectangleMaterial *createBorderMaterial();
    virtual QSGMaterialType *borderMaterialType();
    virtual QSGMaterialType *borderlessMaterialType();

    ShadowedRectangleMaterial *m_material = nullptr;
    ShaderType m_shaderType = ShaderType::Standard;

private:
    // The shorter side, or 0 for a rectangle that draws nothing.
    qreal shorterSide() const;
    // Stores a colour premultiplied and marks the material dirty, when it differs.
    void updateColor(QColor &field, const QColor &color);

    QSGGeometry *m_geometry;
    QRectF m_rect;
    qreal m_size = 0.0;
    QVector2D m_offset;
    QVector2D m_aspect = QVector2D{1.0, 1.0};
};

#endif

// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#include "shadowedrectanglenode.h"
#include "shadowedborderrectanglematerial.h"

#include <QtMath>

#include <cmath>

namespace
{
QColor premultiplied(const QColor &color)
{
    return QColor::fromRgbF(color.redF() * color.alphaF(), color.greenF() * color.alphaF(), color.blueF() * color.alphaF(),
                            color.alphaF());
}

// NaN and infinities from QML would poison every later comparison and the geometry.
qreal finiteOrZero(qreal value)
{
    return std::isfinite(value) ? value : 0.0;
}
}

ShadowedRectangleNode::ShadowedRectangleNode()
{
    m_geometry = new QSGGeometry{QSGGeometry::defaultAttributes_TexturedPoint2D(), 4};
    setGeometry(m_geometry);
    setFlags(QSGNode::OwnsGeometry | QSGNode::OwnsMaterial);
}

ShadowedRectangleNode::ShaderType ShadowedRectangleNode::shaderType() const
{
    return m_shaderType;
}

void ShadowedRectangleNode::setShaderType(ShaderType shaderType)
{
    // The material type identities follow the shader type, so it is fixed once a material exists.
    if (m_material) {
        return;
    }
    m_shaderType = shaderType;
}

void ShadowedRectangleNode::setBorderEnabled(bool enabled)
{
    const bool replace = !m_material || m_material->type() == (enabled ? borderlessMaterialType() : borderMaterialType());
    if (!replace) {
        return;
    }
    m_material = enabled ? createBorderMaterial() : createBorderlessMaterial();
    m_material->shaderType = m_shaderType;
    setMaterial(m_material);
    // The fresh material has the default aspect: make the next setRect() recompute it.
    m_rect = QRectF{};
    markDirty(QSGNode::DirtyMaterial);
}

qreal ShadowedRectangleNode::shorterSide() const
{
    const qreal side = std::min(m_rect.width(), m_rect.height());
    return std::isfinite(side) && side > 0.0 ? side : 0.0;
}

void ShadowedRectangleNode::setRect(const QRectF &rect)
{
    if (rect == m_rect) {
        return;
    }
    m_rect = rect;

    QVector2D aspect{1.0, 1.0};
    if (shorterSide() > 0.0) {
        if (rect.width() >= rect.height()) {
            aspect.setX(rect.width() / rect.height());
        } else {
            aspect.setY(rect.height() / rect.width());
        }
    }
    // Kept even when the material already has it: a fresh material may match by chance.
    m_aspect = aspect;
    if (m_material->aspect != aspect) {
        m_material->aspect = aspect;
        markDirty(QSGNode::DirtyMaterial);
    }
}

void ShadowedRectangleNode::setSize(qreal size)
{
    // A negative shadow would subtract its colour; no shadow is the sound reading.
    size = std::max(finiteOrZero(size), 0.0);
    const qreal m = shorterSide();
    const float normalized = m > 0.0 ? float(2.0 * size / m) : 0.0f;
    // The raw value is kept even when the normalised one stays: a resize can leave it unchanged.
    m_size = size;
    if (qFuzzyCompare(m_material->size, normalized)) {
        return;
    }
    m_material->size = normalized;
    markDirty(QSGNode::DirtyMaterial);
}

void ShadowedRectangleNode::setRadius(const QVector4D &radius)
{
    const float m = float(shorterSide());
    QVector4D normalized;
    for (int i = 0; i < 4; ++i) {
        // Negative radii have no meaning; NaN draws square corners.
        const float r = std::isnan(radius[i]) ? 0.0f : std::max(radius[i], 0.0f);
        normalized[i] = m > 0.0f ? std::min(2.0f * r / m, 1.0f) : 0.0f;
    }
    if (m_material->radius == normalized) {
        return;
    }
    m_material->radius = normalized;
    markDirty(QSGNode::DirtyMaterial);
}

void ShadowedRectangleNode::setOffset(const QVector2D &offset)
{
    const float m = float(shorterSide());
    const QVector2D raw{float(finiteOrZero(offset.x())), float(finiteOrZero(offset.y()))};
    const QVector2D normalized = m > 0.0f ? QVector2D{raw.x() / m, raw.y() / m} : QVector2D{};
    m_offset = raw;
    if (m_material->offset == normalized) {
        return;
    }
    m_material->offset = normalized;
    markDirty(QSGNode::DirtyMaterial);
}

void ShadowedRectangleNode::updateColor(QColor &field, const QColor &color)
{
    const QColor value = premultiplied(color);
    if (field == value) {
        return;
    }
    field = value;
    markDirty(QSGNode::DirtyMaterial);
}

void ShadowedRectangleNode::setColor(const QColor &color)
{
    updateColor(m_material->color, color);
}

void ShadowedRectangleNode::setShadowColor(const QColor &color)
{
    updateColor(m_material->shadowColor, color);
}

void ShadowedRectangleNode::setBorderWidth(qreal width)
{
    if (m_material->type() != borderMaterialType()) {
        return;
    }
    // A negative width would move the fill out over the shadow; it draws no border instead.
    width = std::max(finiteOrZero(width), 0.0);
    const qreal m = shorterSide();
    const float normalized = m > 0.0 ? float(width / m) : 0.0f;
    auto material = static_cast<ShadowedBorderRectangleMaterial *>(m_material);
    if (qFuzzyCompare(material->borderWidth, normalized)) {
        return;
    }
    material->borderWidth = normalized;
    markDirty(QSGNode::DirtyMaterial);
}

void ShadowedRectangleNode::setBorderColor(const QColor &color)
{
    if (m_material->type() != borderMaterialType()) {
        return;
    }
    updateColor(static_cast<ShadowedBorderRectangleMaterial *>(m_material)->borderColor, color);
}

void ShadowedRectangleNode::updateGeometry()
{
    QRectF rect = m_rect;
    if (shorterSide() <= 0.0 || !std::isfinite(rect.x()) || !std::isfinite(rect.y())) {
        // Nothing to normalise against: a quad without area draws nothing.
        rect = QRectF{};
    } else if (m_shaderType == ShaderType::Standard) {
        const qreal growth = m_size + std::hypot(qreal(m_offset.x()), qreal(m_offset.y()));
        const qreal dx = growth * m_aspect.x();
        const qreal dy = growth * m_aspect.y();
        rect = rect.adjusted(-dx, -dy, dx, dy);
    }
    QSGGeometry::updateTexturedRectGeometry(m_geometry, rect, QRectF{0.0, 0.0, 1.0, 1.0});
    markDirty(QSGNode::DirtyGeometry);
}

ShadowedRectangleMaterial *ShadowedRectangleNode::shadowedMaterial() const
{
    return m_material;
}

ShadowedRectangleMaterial *ShadowedRectangleNode::createBorderlessMaterial()
{
    return new ShadowedRectangleMaterial{};
}

ShadowedBorderRectangleMaterial *ShadowedRectangleNode::createBorderMaterial()
{
    return new ShadowedBorderRectangleMaterial{};
}

QSGMaterialType *ShadowedRectangleNode::borderMaterialType()
{
    return materialTypeOf<ShadowedBorderRectangleMaterial>(m_shaderType);
}

QSGMaterialType *ShadowedRectangleNode::borderlessMaterialType()
{
    return materialTypeOf<ShadowedRectangleMaterial>(m_shaderType);
}

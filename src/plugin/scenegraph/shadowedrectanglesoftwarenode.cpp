// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#include "shadowedrectanglesoftwarenode.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGRendererInterface>

// Keeps a shape handed over by setShape and paints it in render with the window's own QPainter.
// setShape also works out the bounds, which rect reports and render checks before drawing.
ShadowedRectangleSoftwareNode::ShadowedRectangleSoftwareNode(QQuickWindow *window)
    : m_window(window)
{
}

void ShadowedRectangleSoftwareNode::setShape(const ShadowedRectangleShape &shape, qreal devicePixelRatio)
{
    if (shape == m_shape && devicePixelRatio == m_devicePixelRatio) {
        return;
    }
    m_shape = shape;
    m_devicePixelRatio = devicePixelRatio;
    // A refused shape gets an empty rectangle, which makes render return before it reaches the
    // painter.
    m_rect = m_painter.acceptable(shape) ? ShadowedRectanglePainter::paintedRect(shape) : QRectF();
    markDirty(QSGNode::DirtyMaterial);
}

void ShadowedRectangleSoftwareNode::render(const RenderState *state)
{
    auto painter = static_cast<QPainter *>(m_window->rendererInterface()->getResource(m_window, QSGRendererInterface::PainterResource));
    if (!painter || m_rect.isEmpty()) {
        return;
    }
    // The clip goes first: it is given in window coordinates, before the item's transform.
    const QRegion *clip = state->clipRegion();
    // Intersecting keeps any clip already set on the painter.
    if (clip && !clip->isEmpty()) {
        painter->setClipRegion(*clip, Qt::IntersectClip);
    }
    painter->setTransform(matrix()->toTransform());
    painter->setOpacity(inheritedOpacity());
    m_painter.paint(painter, m_shape, m_devicePixelRatio);
}

// Nothing to free: the cached shadow is a QImage in ordinary memory.
void ShadowedRectangleSoftwareNode::releaseResources()
{
}

QSGRenderNode::StateFlags ShadowedRectangleSoftwareNode::changedStates() const
{
    return {};
}

// Promises that drawing stays inside rect(), so paintedRect must cover the shadow too.
QSGRenderNode::RenderingFlags ShadowedRectangleSoftwareNode::flags() const
{
    return BoundedRectRendering;
}

QRectF ShadowedRectangleSoftwareNode::rect() const
{
    return m_rect;
}

// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#ifndef SHADOWEDRECTANGLESOFTWARENODE_H
#define SHADOWEDRECTANGLESOFTWARENODE_H

#include "shadowedrectanglepainter.h"

#include <QSGRenderNode>

class QQuickWindow;

// Draws a shadowed rectangle on the software back end straight into the window with QPainter:
// no pixel buffer of the item's area, only the small cached shadow.
class ShadowedRectangleSoftwareNode : public QSGRenderNode
{
public:
    explicit ShadowedRectangleSoftwareNode(QQuickWindow *window);

    // Called during synchronisation; the render pass only reads what was handed over.
    void setShape(const ShadowedRectangleShape &shape, qreal devicePixelRatio);

    void render(const RenderState *state) override;
    void releaseResources() override;
    StateFlags changedStates() const override;
    RenderingFlags flags() const override;
    QRectF rect() const override;

private:
    QQuickWindow *const m_window;
    ShadowedRectangleShape m_shape;
    qreal m_devicePixelRatio = 1.0;
    QRectF m_rect;
    ShadowedRectanglePainter m_painter;
};

#endif

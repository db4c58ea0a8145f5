// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#include "shadowedrectangle.h"
#include "bordergroup.h"
#include "cornersgroup.h"
#include "shadowgroup.h"

#include "scenegraph/paintedrectangleitem.h"
#include "scenegraph/shadowedrectanglenode.h"
#include "scenegraph/shadowedrectanglesoftwarenode.h"

#include <QQuickWindow>
#include <QSGRendererInterface>

#include <cmath>

// The groups have no QObject parent: the unique_ptr members own them, and the getters hand out
// plain pointers that stay valid as long as the item.
ShadowedRectangle::ShadowedRectangle(QQuickItem *parent)
    : QQuickItem(parent)
    , m_border(std::make_unique<BorderGroup>())
    , m_shadow(std::make_unique<ShadowGroup>())
    , m_corners(std::make_unique<CornersGroup>())
{
    setFlag(QQuickItem::ItemHasContents, true);

    // Size and group changes all end in contentChanged(), which picks between updating the painted
    // child and scheduling a frame.
    connect(m_border.get(), &BorderGroup::changed, this, &ShadowedRectangle::contentChanged);
    connect(m_shadow.get(), &ShadowGroup::changed, this, &ShadowedRectangle::contentChanged);
    connect(m_corners.get(), &CornersGroup::changed, this, &ShadowedRectangle::contentChanged);
    connect(this, &QQuickItem::widthChanged, this, &ShadowedRectangle::contentChanged);
    connect(this, &QQuickItem::heightChanged, this, &ShadowedRectangle::contentChanged);
}

ShadowedRectangle::~ShadowedRectangle() = default;

BorderGroup *ShadowedRectangle::border() const
{
    return m_border.get();
}

ShadowGroup *ShadowedRectangle::shadow() const
{
    return m_shadow.get();
}

CornersGroup *ShadowedRectangle::corners() const
{
    return m_corners.get();
}

qreal ShadowedRectangle::radius() const
{
    return m_radius;
}

void ShadowedRectangle::setRadius(qreal newRadius)
{
    if (newRadius == m_radius) {
        return;
    }
    m_radius = newRadius;
    // The new value has to be stored before this call, because with a painted child
    // contentChanged() reads it back at once through shape().
    contentChanged();
    Q_EMIT radiusChanged();
}

QColor ShadowedRectangle::color() const
{
    return m_color;
}

void ShadowedRectangle::setColor(const QColor &newColor)
{
    if (newColor == m_color) {
        return;
    }
    m_color = newColor;
    contentChanged();
    Q_EMIT colorChanged();
}

ShadowedRectangle::RenderType ShadowedRectangle::renderType() const
{
    return m_renderType;
}

void ShadowedRectangle::setRenderType(RenderType renderType)
{
    if (renderType == m_renderType) {
        return;
    }
    m_renderType = renderType;
    // Takes effect at once, both ways: the next frame draws with the new kind of node.
    syncSoftwareItem();
    update();
    Q_EMIT renderTypeChanged();
    // m_softwareRendering holds the last known answer, so the signal fires on a real change. Going
    // from Auto to Software emits it on a GPU window, but not on a software back end, where the
    // answer was true already.
    if (isSoftwareRendering() != m_softwareRendering) {
        m_softwareRendering = isSoftwareRendering();
        Q_EMIT softwareRenderingChanged();
    }
}

bool ShadowedRectangle::isSoftwareWindow() const
{
    // Without a window the back end is unknown and this is false.
    return window() && window()->rendererInterface()->graphicsApi() == QSGRendererInterface::Software;
}

bool ShadowedRectangle::isSoftwareRendering() const
{
    return isSoftwareWindow() || m_renderType == RenderType::Software;
}

bool ShadowedRectangle::isLowPowerHardware()
{
    // The static is initialised on the first call, so later changes to the environment have no
    // effect. "TRUE" and "1" count as set; "yes" or an unset variable does not.
    static const bool lowPower = [] {
        const QByteArray value = qgetenv("LUMORANA_LOWPOWER_HARDWARE").toLower();
        return value == "1" || value == "true";
    }();
    return lowPower;
}

void ShadowedRectangle::componentComplete()
{
    QQuickItem::componentComplete();
    syncSoftwareItem();
    // Takes the starting value without a signal, as the baseline for setRenderType().
    m_softwareRendering = isSoftwareRendering();
}

void ShadowedRectangle::itemChange(QQuickItem::ItemChange change, const QQuickItem::ItemChangeData &value)
{
    // A null window means the item is leaving its scene; that case goes straight to the base
    // class.
    if (change == QQuickItem::ItemSceneChange && value.window) {
        // The base call and the member writes come before the signal, so nothing touches the item
        // after its handlers have run.
        QQuickItem::itemChange(change, value);
        syncSoftwareItem();
        // The back end of the new window may differ from the old one's.
        m_softwareRendering = isSoftwareRendering();
        Q_EMIT softwareRenderingChanged();
        return;
    }
    QQuickItem::itemChange(change, value);
}

void ShadowedRectangle::syncSoftwareItem()
{
    // The child is for GPU windows alone: on the software back end updateSoftwareNode() supplies a
    // painting node instead, and a second painter would draw the rectangle twice.
    const bool wanted = m_renderType == RenderType::Software && window() && !isSoftwareWindow();
    if (wanted && !m_softwareItem) {
        m_softwareItem = new PaintedRectangleItem{this};
        // Below every other child.
        m_softwareItem->setZ(-99.0);
        // Gives the new child its first content; later changes reach it through contentChanged().
        m_softwareItem->setShape(shape());
    } else if (!wanted && m_softwareItem) {
        delete m_softwareItem;
        // contentChanged() and updateSoftwareNode() test this pointer to learn who draws, so it
        // must not outlive the child.
        m_softwareItem = nullptr;
    }
}

void ShadowedRectangle::contentChanged()
{
    if (m_softwareItem) {
        m_softwareItem->setShape(shape());
    } else {
        update();
    }
}

ShadowedRectangleShape ShadowedRectangle::shape() const
{
    ShadowedRectangleShape shape;
    shape.size = size();
    // Corners without a radius of their own take the item's radius here.
    shape.radius = m_corners->toVector4D(float(m_radius));
    shape.color = m_color;
    shape.borderWidth = m_border->width();
    shape.borderColor = m_border->color();
    shape.shadowSize = m_shadow->size();
    shape.shadowOffset = QPointF(m_shadow->xOffset(), m_shadow->yOffset());
    shape.shadowColor = m_shadow->color();
    // An explicit quality wins over the environment: HighQuality is never low power, LowQuality
    // is, and Auto follows isLowPowerHardware().
    shape.lowPower = m_renderType == RenderType::LowQuality || (m_renderType == RenderType::Auto && isLowPowerHardware());
    return shape;
}

// The node is passed by reference, so a replacement or null made here is what updatePaintNode()
// returns to the scene graph.
bool ShadowedRectangle::updateSoftwareNode(QSGNode *&node)
{
    if (isSoftwareWindow()) {
        // The cast also gives null for a missing node or one left from GPU drawing; both are
        // replaced, and deleting null does nothing.
        auto softwareNode = dynamic_cast<ShadowedRectangleSoftwareNode *>(node);
        if (!softwareNode) {
            delete node;
            softwareNode = new ShadowedRectangleSoftwareNode{window()};
            node = softwareNode;
        }
        softwareNode->setShape(shape(), window()->effectiveDevicePixelRatio());
        return true;
    }
    if (m_softwareItem) {
        // The painted child draws this item.
        delete node;
        node = nullptr;
        return true;
    }
    // Frees a node left from the software back end, so that callers may cast what remains to
    // ShadowedRectangleNode without a check.
    if (node && !dynamic_cast<ShadowedRectangleNode *>(node)) {
        delete node;
        node = nullptr;
    }
    return false;
}

void ShadowedRectangle::updateShadowedNode(ShadowedRectangleNode *node)
{
    // Widths within 1e-12 of zero count as no border; a width of 0.5 turns it on.
    node->setBorderEnabled(std::abs(m_border->width()) > 1e-12);
    node->setRect(boundingRect());
    node->setSize(m_shadow->size());
    node->setRadius(m_corners->toVector4D(float(m_radius)));
    node->setOffset(QVector2D{float(m_shadow->xOffset()), float(m_shadow->yOffset())});
    node->setColor(m_color);
    node->setShadowColor(m_shadow->color());
    node->setBorderWidth(m_border->width());
    node->setBorderColor(m_border->color());
}

// The scene graph calls this while the GUI thread is blocked, so the item's members can be read
// without a lock.
QSGNode *ShadowedRectangle::updatePaintNode(QSGNode *node, QQuickItem::UpdatePaintNodeData *data)
{
    Q_UNUSED(data);

    if (updateSoftwareNode(node)) {
        return node;
    }

    auto shadowNode = static_cast<ShadowedRectangleNode *>(node);
    if (!shadowNode) {
        shadowNode = new ShadowedRectangleNode{};
        // Fixed for the node's lifetime: the shader type selects its material identities.
        if (shape().lowPower) {
            shadowNode->setShaderType(ShadowedRectangleNode::ShaderType::LowPower);
        }
    }

    updateShadowedNode(shadowNode);
    // Comes after the setters, so that the geometry is built from this frame's values.
    shadowNode->updateGeometry();
    return shadowNode;
}

/*
 * Draws a rounded rectangle with border and shadow either through a scene graph node or through a
 * painted child item. On the node path, setters and group signals call update(), and
 * updatePaintNode() copies the state into the node. When software rendering applies as the item
 * completes or enters a window, checkSoftwareItem() creates the child and turns off the item's own
 * drawing. From then on, change signals drive updateSoftwareItem(), which copies the state to the
 * child.
 */
#include "shadowedrectangle.h"
#include "bordergroup.h"
#include "cornersgroup.h"
#include "shadowgroup.h"

#include "scenegraph/paintedrectangleitem.h"
#include "scenegraph/shadowedrectanglenode.h"

#include <QPointer>
#include <QQuickWindow>
#include <QSGRendererInterface>

#include <cmath>

ShadowedRectangle::ShadowedRectangle(QQuickItem *parent)
    : QQuickItem(parent)
    , m_border(std::make_unique<BorderGroup>())
    , m_shadow(std::make_unique<ShadowGroup>())
    , m_corners(std::make_unique<CornersGroup>())
{
    setFlag(QQuickItem::ItemHasContents, true);

    // Group changes schedule a frame; updatePaintNode() then reads the groups afresh, so no value
    // travels with the signal.
    connect(m_border.get(), &BorderGroup::changed, this, &ShadowedRectangle::update);
    connect(m_shadow.get(), &ShadowGroup::changed, this, &ShadowedRectangle::update);
    connect(m_corners.get(), &CornersGroup::changed, this, &ShadowedRectangle::update);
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
    // A painted child needs no frame from this item: the radiusChanged() below makes it refresh
    // itself.
    if (!isSoftwareRendering()) {
        update();
    }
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
    if (!isSoftwareRendering()) {
        update();
    }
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
    update();
    Q_EMIT renderTypeChanged();
}

bool ShadowedRectangle::isSoftwareRendering() const
{
    // The window is null until the item enters a scene; until then the render type alone decides.
    return (window() && window()->rendererInterface()->graphicsApi() == QSGRendererInterface::Software)
        || m_renderType == RenderType::Software;
}

bool ShadowedRectangle::isLowPowerHardware()
{
    static const bool lowPower = [] {
        const QByteArray value = qgetenv("LUMORANA_LOWPOWER_HARDWARE").toLower();
        return value == "1" || value == "true";
    }();
    return lowPower;
}

void ShadowedRectangle::componentComplete()
{
    QQuickItem::componentComplete();
    checkSoftwareItem();
}

void ShadowedRectangle::itemChange(QQuickItem::ItemChange change, const QQuickItem::ItemChangeData &value)
{
    if (change == QQuickItem::ItemSceneChange && value.window) {
        checkSoftwareItem();
        // The back end of the new window may differ from the old one's.
        QPointer<ShadowedRectangle> guard{this};
        Q_EMIT softwareRenderingChanged();
        // A handler of the signal may delete this item; the guard is then null, and calling the
        // base class would use freed memory.
        if (!guard) {
            return;
        }
    }
    QQuickItem::itemChange(change, value);
}

void ShadowedRectangle::checkSoftwareItem()
{
    // Both componentComplete() and itemChange() get here, so an existing child is kept, and its
    // connections are not made a second time.
    if (m_softwareItem || !isSoftwareRendering()) {
        return;
    }

    m_softwareItem = new PaintedRectangleItem{this};
    // Below every other child.
    m_softwareItem->setZ(-99.0);
    // Needs m_softwareItem to be set already, as updateSoftwareItem() uses it without a check.
    updateSoftwareItem();

    // The child is the context object of these connections, so they end with it and no lambda runs
    // on a deleted child.
    connect(this, &QQuickItem::widthChanged, m_softwareItem, [this]() { updateSoftwareItem(); });
    connect(this, &QQuickItem::heightChanged, m_softwareItem, [this]() { updateSoftwareItem(); });
    connect(this, &ShadowedRectangle::colorChanged, m_softwareItem, [this]() { updateSoftwareItem(); });
    connect(this, &ShadowedRectangle::radiusChanged, m_softwareItem, [this]() { updateSoftwareItem(); });
    connect(m_border.get(), &BorderGroup::changed, m_softwareItem, [this]() { updateSoftwareItem(); });

    // Without this flag the scene graph stops asking the item for a node, so the rectangle is not
    // drawn under its painted copy.
    setFlag(QQuickItem::ItemHasContents, false);
}

void ShadowedRectangle::updateSoftwareItem()
{
    // boundingRect() starts at the item's origin, so copying the size alone makes the child cover
    // the item.
    const QRectF rect = boundingRect();
    m_softwareItem->setSize(rect.size());
    m_softwareItem->setColor(m_color);
    m_softwareItem->setRadius(m_radius);
    m_softwareItem->setBorderWidth(m_border->width());
    m_softwareItem->setBorderColor(m_border->color());
}

void ShadowedRectangle::updateShadowedNode(ShadowedRectangleNode *node)
{
    // The absolute value keeps rounding noise such as 1e-15 from turning the border on.
    node->setBorderEnabled(std::abs(m_border->width()) > 1e-12);
    node->setRect(boundingRect());
    node->setSize(m_shadow->size());
    // With a radius of 6 and just the top-right corner set to 2, the node gets (6, 2, 6, 6).
    node->setRadius(m_corners->toVector4D(float(m_radius)));
    node->setOffset(QVector2D{float(m_shadow->xOffset()), float(m_shadow->yOffset())});
    node->setColor(m_color);
    node->setShadowColor(m_shadow->color());
    node->setBorderWidth(m_border->width());
    node->setBorderColor(m_border->color());
}

QSGNode *ShadowedRectangle::updatePaintNode(QSGNode *node, QQuickItem::UpdatePaintNodeData *data)
{
    Q_UNUSED(data);

    // The cast is valid because this method returns no other kind of node.
    auto shadowNode = static_cast<ShadowedRectangleNode *>(node);
    if (!shadowNode) {
        shadowNode = new ShadowedRectangleNode{};
        // Fixed for the node's lifetime: the shader type selects its material identities.
        if (m_renderType == RenderType::LowQuality || (m_renderType == RenderType::Auto && isLowPowerHardware())) {
            shadowNode->setShaderType(ShadowedRectangleNode::ShaderType::LowPower);
        }
    }

    // Runs for new and reused nodes alike, so a fresh node is filled before its first frame.
    updateShadowedNode(shadowNode);
    shadowNode->updateGeometry();
    return shadowNode;
}

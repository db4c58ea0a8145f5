// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#ifndef SHADOWEDRECTANGLE_H
#define SHADOWEDRECTANGLE_H

#include <QColor>
#include <QQuickItem>

#include <memory>

// Complete, because Qt 6's meta-object code needs the full type of every property.
#include "bordergroup.h"
#include "cornersgroup.h"
#include "shadowgroup.h"

class PaintedRectangleItem;
class ShadowedRectangleNode;
struct ShadowedRectangleShape;

// A rectangle with individually rounded corners, a border and a drop shadow, drawn by one
// distance-field quad; painted with QPainter into the same picture without a GPU.
class ShadowedRectangle : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY radiusChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(BorderGroup *border READ border CONSTANT)
    Q_PROPERTY(ShadowGroup *shadow READ shadow CONSTANT)
    Q_PROPERTY(CornersGroup *corners READ corners CONSTANT)
    Q_PROPERTY(RenderType renderType READ renderType WRITE setRenderType NOTIFY renderTypeChanged)
    Q_PROPERTY(bool softwareRendering READ isSoftwareRendering NOTIFY softwareRenderingChanged)

public:
    // A fixed underlying type, so that any number script assigns is a value it can hold.
    enum RenderType : int {
        Auto,
        HighQuality,
        LowQuality,
        Software,
    };
    Q_ENUM(RenderType)

    explicit ShadowedRectangle(QQuickItem *parent = nullptr);
    ~ShadowedRectangle() override;

    BorderGroup *border() const;
    ShadowGroup *shadow() const;
    CornersGroup *corners() const;

    qreal radius() const;
    void setRadius(qreal newRadius);

    QColor color() const;
    void setColor(const QColor &newColor);

    RenderType renderType() const;
    void setRenderType(RenderType renderType);

    bool isSoftwareRendering() const;

    // Whether "LUMORANA_LOWPOWER_HARDWARE" asks for the cheaper programs; read once per process.
    static bool isLowPowerHardware();

Q_SIGNALS:
    void radiusChanged();
    void colorChanged();
    void renderTypeChanged();
    void softwareRenderingChanged();

protected:
    void componentComplete() override;
    void itemChange(QQuickItem::ItemChange change, const QQuickItem::ItemChangeData &value) override;
    QSGNode *updatePaintNode(QSGNode *node, QQuickItem::UpdatePaintNodeData *data) override;

    // Hands the item's state to a node, as every frame needs it.
    void updateShadowedNode(ShadowedRectangleNode *node);
    // The frame of an item that the distance-field programs do not draw: a painting node on the
    // software back end, nothing when the painted child draws. Returns false when the GPU draws.
    bool updateSoftwareNode(QSGNode *&node);
    ShadowedRectangleShape shape() const;

private:
    bool isSoftwareWindow() const;
    // The painted child exists exactly while software drawing is asked for on a GPU window.
    void syncSoftwareItem();
    void contentChanged();

    const std::unique_ptr<BorderGroup> m_border;
    const std::unique_ptr<ShadowGroup> m_shadow;
    const std::unique_ptr<CornersGroup> m_corners;
    qreal m_radius = 0.0;
    QColor m_color = Qt::white;
    RenderType m_renderType = RenderType::Auto;
    PaintedRectangleItem *m_softwareItem = nullptr;
    bool m_softwareRendering = false;
};

#endif

// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#include "shadowedtexture.h"

#include "scenegraph/shadowedtexturenode.h"

ShadowedTexture::ShadowedTexture(QQuickItem *parent)
    : ShadowedRectangle(parent)
{
}

ShadowedTexture::~ShadowedTexture() = default;

QQuickItem *ShadowedTexture::source() const
{
    return m_source;
}

void ShadowedTexture::setSource(QQuickItem *newSource)
{
    if (newSource == m_source) {
        return;
    }
    if (m_source) {
        disconnect(m_source, &QObject::destroyed, this, nullptr);
    }

    m_sourceChanged = true;
    m_source = newSource;
    if (newSource) {
        // Lives and renders in this item's scene.
        if (!newSource->parentItem()) {
            newSource->setParentItem(this);
        }
        // A destroyed source leaves the plain rectangle behind at the next frame.
        connect(newSource, &QObject::destroyed, this, [this]() {
            m_sourceChanged = true;
            update();
            Q_EMIT sourceChanged();
        });
    }

    update();
    Q_EMIT sourceChanged();
}

bool ShadowedTexture::isLowPowerHardware()
{
    static const bool lowPower = qEnvironmentVariableIsSet("LUMORANA_LOWPOWER_HARDWARE");
    return lowPower;
}

QSGNode *ShadowedTexture::updatePaintNode(QSGNode *node, QQuickItem::UpdatePaintNodeData *data)
{
    Q_UNUSED(data);

    // Without the programs the fill is drawn alone.
    if (updateSoftwareNode(node)) {
        return node;
    }

    // Only an item that provides a texture can be shown; anything else leaves the fill alone.
    // An item becomes a provider when its layer is enabled, so the node kind is checked too.
    const bool textured = m_source && m_source->isTextureProvider();
    if (node && (m_sourceChanged || textured != bool(dynamic_cast<ShadowedTextureNode *>(node)))) {
        delete node;
        node = nullptr;
    }
    m_sourceChanged = false;

    auto shadowNode = static_cast<ShadowedRectangleNode *>(node);
    if (!shadowNode) {
        shadowNode = textured ? new ShadowedTextureNode{} : new ShadowedRectangleNode{};
        if (isLowPowerHardware()) {
            shadowNode->setShaderType(ShadowedRectangleNode::ShaderType::LowPower);
        }
    }

    updateShadowedNode(shadowNode);
    if (textured) {
        static_cast<ShadowedTextureNode *>(shadowNode)->setTextureSource(m_source->textureProvider());
    }

    shadowNode->updateGeometry();
    return shadowNode;
}

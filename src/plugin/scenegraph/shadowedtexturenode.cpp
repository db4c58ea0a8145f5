// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#include "shadowedtexturenode.h"
#include "shadowedbordertexturematerial.h"
#include "shadowedtexturematerial.h"

#include <QSGDynamicTexture>

ShadowedTextureNode::ShadowedTextureNode()
{
    // Without this flag the renderer never calls preprocess(), and no texture would reach the
    // material.
    setFlag(QSGNode::UsePreprocess);
}

ShadowedTextureNode::~ShadowedTextureNode()
{
    // The connection's context is the provider, not this node, so it would outlive the node and
    // call into freed memory.
    QObject::disconnect(m_textureChangedConnection);
}

void ShadowedTextureNode::setTextureSource(QSGTextureProvider *source)
{
    if (m_textureSource == source) {
        return;
    }
    if (m_textureSource) {
        QObject::disconnect(m_textureChangedConnection);
    }
    m_textureSource = source;
    if (source) {
        m_textureChangedConnection = QObject::connect(source, &QSGTextureProvider::textureChanged, source, [this]() {
            markDirty(QSGNode::DirtyMaterial);
        }, Qt::DirectConnection);
    }
    markDirty(QSGNode::DirtyMaterial);
}

void ShadowedTextureNode::preprocess()
{
    if (!m_material) {
        return;
    }
    // Without a live provider with a texture the material must not keep a texture that may
    // already be gone: it then shows the fill alone.
    QSGTexture *texture = m_textureSource ? m_textureSource->texture() : nullptr;
    if (texture && texture->isAtlasTexture()) {
        // The programs sample the whole 0 to 1 range, which an atlas texture does not span.
        texture = texture->removedFromAtlas();
    }

    // A reference to the field of whichever material is active, so that the assignment below
    // writes into the material itself. The type check must come first, since each cast is valid
    // only for its own class.
    QSGTexture *&current = m_material->type() == borderlessMaterialType()
        ? static_cast<ShadowedTextureMaterial *>(m_material)->textureSource
        : static_cast<ShadowedBorderTextureMaterial *>(m_material)->textureSource;
    if (current != texture) {
        current = texture;
        markDirty(QSGNode::DirtyMaterial);
    }

    if (auto dynamicTexture = qobject_cast<QSGDynamicTexture *>(texture)) {
        dynamicTexture->updateTexture();
    }
}

ShadowedRectangleMaterial *ShadowedTextureNode::createBorderlessMaterial()
{
    return new ShadowedTextureMaterial{};
}

ShadowedBorderRectangleMaterial *ShadowedTextureNode::createBorderMaterial()
{
    return new ShadowedBorderTextureMaterial{};
}

QSGMaterialType *ShadowedTextureNode::borderMaterialType()
{
    return materialTypeOf<ShadowedBorderTextureMaterial>(m_shaderType);
}

QSGMaterialType *ShadowedTextureNode::borderlessMaterialType()
{
    return materialTypeOf<ShadowedTextureMaterial>(m_shaderType);
}

// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#include "shadowedtexturebinder_qt6.h"

QSGTexture *ShadowedTextureBinder::texture(QSGMaterialShader::RenderState &state, QSGTexture *texture)
{
    if (!texture) {
        return &m_transparent;
    }
    // Uploads whatever the texture still holds back, such as a fresh image or an atlas copy.
    texture->commitTextureOperations(state.rhi(), state.resourceUpdateBatch());
    return texture;
}

qint64 ShadowedTextureBinder::Transparent::comparisonKey() const
{
    return qint64(quintptr(this));
}

QRhiTexture *ShadowedTextureBinder::Transparent::rhiTexture() const
{
    return nullptr;
}

QSize ShadowedTextureBinder::Transparent::textureSize() const
{
    return QSize(1, 1);
}

bool ShadowedTextureBinder::Transparent::hasAlphaChannel() const
{
    return true;
}

bool ShadowedTextureBinder::Transparent::hasMipmaps() const
{
    return false;
}

// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#include "shadowedtextureshader_qt6.h"
#include "shadowedtexturematerial.h"

// The shader type is passed to the base and again to setShader(), so both work with the same
// variant.
ShadowedTextureShader::ShadowedTextureShader(ShaderType shaderType)
    : ShadowedRectangleShader(shaderType)
{
    setShader(shaderType, QStringLiteral("shadowedtexture"));
}

void ShadowedTextureShader::updateSampledImage(RenderState &state, int binding, QSGTexture **texture, QSGMaterial *newMaterial, QSGMaterial *oldMaterial)
{
    Q_UNUSED(oldMaterial);
    // Other bindings leave *texture untouched. The old material is ignored, so the texture is
    // looked up from the new one on each call.
    if (binding == ShadowedTextureBinder::binding) {
        *texture = m_binder.texture(state, static_cast<ShadowedTextureMaterial *>(newMaterial)->textureSource);
    }
}

QSGMaterialShader *ShadowedTextureMaterial::newShader() const
{
    return new ShadowedTextureShader{shaderType};
}

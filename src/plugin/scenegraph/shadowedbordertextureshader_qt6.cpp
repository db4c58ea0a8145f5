// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#include "shadowedbordertextureshader_qt6.h"
#include "shadowedbordertexturematerial.h"

// Supplies the material's texture when the renderer asks for a sampled image; the border values
// still go through the inherited uniform update.
ShadowedBorderTextureShader::ShadowedBorderTextureShader(ShaderType shaderType)
    : ShadowedBorderRectangleShader(shaderType)
{
    setShader(shaderType, QStringLiteral("shadowedbordertexture"));
}

void ShadowedBorderTextureShader::updateSampledImage(RenderState &state, int binding, QSGTexture **texture, QSGMaterial *newMaterial, QSGMaterial *oldMaterial)
{
    Q_UNUSED(oldMaterial);
    // For another binding the caller's texture pointer is left as it was.
    if (binding == ShadowedTextureBinder::binding) {
        *texture = m_binder.texture(state, static_cast<ShadowedBorderTextureMaterial *>(newMaterial)->textureSource);
    }
}

QSGMaterialShader *ShadowedBorderTextureMaterial::newShader() const
{
    return new ShadowedBorderTextureShader{shaderType};
}

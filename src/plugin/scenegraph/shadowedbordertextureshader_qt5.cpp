// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#include "shadowedbordertextureshader_qt5.h"
#include "shadowedbordertexturematerial.h"

#include <QOpenGLShaderProgram>

// Adds a texture to the border shader: the sampler is tied to its unit once in initialize(), and
// the material's texture is bound on each updateState().
ShadowedBorderTextureShader::ShadowedBorderTextureShader(ShaderType shaderType)
    : ShadowedBorderRectangleShader(shaderType)
{
    setShader(shaderType, QStringLiteral("shadowedbordertexture"));
}

void ShadowedBorderTextureShader::initialize()
{
    ShadowedBorderRectangleShader::initialize();
    // The value is a texture unit, not a texture id.
    program()->setUniformValue("textureSource", 0);
}

void ShadowedBorderTextureShader::updateState(const RenderState &state, QSGMaterial *newMaterial, QSGMaterial *oldMaterial)
{
    ShadowedBorderRectangleShader::updateState(state, newMaterial, oldMaterial);
    // Runs even when the base returned early, since another material may have bound its own
    // texture in between.
    m_binder.bind(static_cast<ShadowedBorderTextureMaterial *>(newMaterial)->textureSource);
}

QSGMaterialShader *ShadowedBorderTextureMaterial::newShader() const
{
    return new ShadowedBorderTextureShader{shaderType};
}

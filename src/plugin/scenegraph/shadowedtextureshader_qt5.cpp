// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#include "shadowedtextureshader_qt5.h"
#include "shadowedtexturematerial.h"

#include <QOpenGLShaderProgram>

// Built by ShadowedTextureMaterial::newShader() with that material's shaderType, so one shader
// object serves one shader type.
ShadowedTextureShader::ShadowedTextureShader(ShaderType shaderType)
    : ShadowedRectangleShader(shaderType)
{
    setShader(shaderType, QStringLiteral("shadowedtexture"));
}

void ShadowedTextureShader::initialize()
{
    // The base sets itself up first; the sampler uniform is then pointed at texture unit 0.
    ShadowedRectangleShader::initialize();
    program()->setUniformValue("textureSource", 0);
}

void ShadowedTextureShader::updateState(const RenderState &state, QSGMaterial *newMaterial, QSGMaterial *oldMaterial)
{
    ShadowedRectangleShader::updateState(state, newMaterial, oldMaterial);
    // The cast holds because this shader comes from ShadowedTextureMaterial::newShader().
    m_binder.bind(static_cast<ShadowedTextureMaterial *>(newMaterial)->textureSource);
}

QSGMaterialShader *ShadowedTextureMaterial::newShader() const
{
    return new ShadowedTextureShader{shaderType};
}

// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#include "shadowedborderrectangleshader_qt5.h"
#include "shadowedborderrectanglematerial.h"

#include <QOpenGLShaderProgram>

// Uploads the border values on top of what the base shader sets. The uniform locations are looked
// up once in initialize() and used by each later updateState() that finds a change. The material's
// factory sits here too, so that it creates the shader of this Qt major.
ShadowedBorderRectangleShader::ShadowedBorderRectangleShader(ShaderType shaderType)
    : ShadowedRectangleShader(shaderType)
{
    setShader(shaderType, QStringLiteral("shadowedborderrectangle"));
}

void ShadowedBorderRectangleShader::initialize()
{
    ShadowedRectangleShader::initialize();
    m_borderWidthLocation = program()->uniformLocation("borderWidth");
    m_borderColorLocation = program()->uniformLocation("borderColor");
}

void ShadowedBorderRectangleShader::updateState(const RenderState &state, QSGMaterial *newMaterial, QSGMaterial *oldMaterial)
{
    ShadowedRectangleShader::updateState(state, newMaterial, oldMaterial);
    // The base call's own early return does not end this method, so the check is repeated before
    // the border upload.
    if (unchanged(state, newMaterial, oldMaterial)) {
        return;
    }
    auto material = static_cast<ShadowedBorderRectangleMaterial *>(newMaterial);
    program()->setUniformValue(m_borderWidthLocation, material->borderWidth);
    program()->setUniformValue(m_borderColorLocation, material->borderColor);
}

QSGMaterialShader *ShadowedBorderRectangleMaterial::newShader() const
{
    return new ShadowedBorderRectangleShader{shaderType};
}

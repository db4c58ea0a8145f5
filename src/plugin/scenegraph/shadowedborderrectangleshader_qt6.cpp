// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#include "shadowedborderrectangleshader_qt6.h"
#include "shadowedborderrectanglematerial.h"

// Writes the border values into the uniform block after the base shader has written its own. The
// return value tells the renderer whether the block changed.
ShadowedBorderRectangleShader::ShadowedBorderRectangleShader(ShaderType shaderType)
    : ShadowedRectangleShader(shaderType)
{
    setShader(shaderType, QStringLiteral("shadowedborderrectangle"));
}

bool ShadowedBorderRectangleShader::updateUniformData(RenderState &state, QSGMaterial *newMaterial, QSGMaterial *oldMaterial)
{
    // Kept because the base may have written to the block even when the border needs no write;
    // returning false then would lose that update.
    const bool changed = ShadowedRectangleShader::updateUniformData(state, newMaterial, oldMaterial);
    if (unchanged(state, newMaterial, oldMaterial)) {
        return changed;
    }
    auto material = static_cast<ShadowedBorderRectangleMaterial *>(newMaterial);
    QByteArray *block = state.uniformData();
    write(block, BorderWidthOffset, material->borderWidth);
    write(block, BorderColorOffset, material->borderColor);
    return true;
}

QSGMaterialShader *ShadowedBorderRectangleMaterial::newShader() const
{
    return new ShadowedBorderRectangleShader{shaderType};
}

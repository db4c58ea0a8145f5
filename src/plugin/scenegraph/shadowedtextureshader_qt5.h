// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#ifndef SHADOWEDTEXTURESHADER_QT5_H
#define SHADOWEDTEXTURESHADER_QT5_H

#include "shadowedrectangleshader_qt5.h"
#include "shadowedtexturebinder_qt5.h"

// Runs the "shadowedtexture" programs.
class ShadowedTextureShader : public ShadowedRectangleShader
{
public:
    explicit ShadowedTextureShader(ShaderType shaderType);

    void initialize() override;
    void updateState(const RenderState &state, QSGMaterial *newMaterial, QSGMaterial *oldMaterial) override;

private:
    // Given the material's textureSource on each updateState(); that pointer is null when
    // ShadowedTextureNode::preprocess() finds no provider or no texture, so the binder has to
    // accept null.
    ShadowedTextureBinder m_binder;
};

#endif

// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#ifndef SHADOWEDBORDERTEXTURESHADER_QT5_H
#define SHADOWEDBORDERTEXTURESHADER_QT5_H

#include "shadowedborderrectangleshader_qt5.h"
#include "shadowedtexturebinder_qt5.h"

// Runs the "shadowedbordertexture" programs.
class ShadowedBorderTextureShader : public ShadowedBorderRectangleShader
{
public:
    explicit ShadowedBorderTextureShader(ShaderType shaderType);

    void initialize() override;
    // The material must be a ShadowedBorderTextureMaterial, as the texture is read through an
    // unchecked cast.
    void updateState(const RenderState &state, QSGMaterial *newMaterial, QSGMaterial *oldMaterial) override;

private:
    // Belongs to the shader, so materials that share this shader go through the same binder.
    ShadowedTextureBinder m_binder;
};

#endif

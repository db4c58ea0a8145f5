// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#ifndef SHADOWEDBORDERTEXTURESHADER_QT6_H
#define SHADOWEDBORDERTEXTURESHADER_QT6_H

#include "shadowedborderrectangleshader_qt6.h"
#include "shadowedtexturebinder_qt6.h"

// Runs the baked "shadowedbordertexture" programs.
class ShadowedBorderTextureShader : public ShadowedBorderRectangleShader
{
public:
    explicit ShadowedBorderTextureShader(ShaderType shaderType);

    // Separate from updateUniformData() because Qt 6 asks for textures by binding point, not as
    // uniforms.
    void updateSampledImage(RenderState &state, int binding, QSGTexture **texture, QSGMaterial *newMaterial, QSGMaterial *oldMaterial) override;

private:
    // Shared by the materials this shader draws; the texture itself is passed in on each call.
    ShadowedTextureBinder m_binder;
};

#endif

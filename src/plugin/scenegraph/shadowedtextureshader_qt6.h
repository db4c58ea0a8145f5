// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#ifndef SHADOWEDTEXTURESHADER_QT6_H
#define SHADOWEDTEXTURESHADER_QT6_H

#include "shadowedrectangleshader_qt6.h"
#include "shadowedtexturebinder_qt6.h"

// Runs the baked "shadowedtexture" programs.
class ShadowedTextureShader : public ShadowedRectangleShader
{
public:
    explicit ShadowedTextureShader(ShaderType shaderType);

    void updateSampledImage(RenderState &state, int binding, QSGTexture **texture, QSGMaterial *newMaterial, QSGMaterial *oldMaterial) override;

private:
    ShadowedTextureBinder m_binder;
};

#endif

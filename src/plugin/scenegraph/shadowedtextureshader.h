/*
 * Adds a texture to the shadowed rectangle shader through the initialize() and updateState()
 * hooks, with a binder that lives as long as the shader.
 */
#ifndef SHADOWEDTEXTURESHADER_H
#define SHADOWEDTEXTURESHADER_H

#include "shadowedrectangleshader.h"
#include "shadowedtexturebinder.h"

// Runs the "shadowedtexture" programs.
class ShadowedTextureShader : public ShadowedRectangleShader
{
public:
    explicit ShadowedTextureShader(ShaderType shaderType);

    void initialize() override;
    void updateState(const RenderState &state, QSGMaterial *newMaterial, QSGMaterial *oldMaterial) override;

private:
    ShadowedTextureBinder m_binder;
};

#endif

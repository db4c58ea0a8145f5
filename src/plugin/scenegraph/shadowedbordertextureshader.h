/*
 * Declares a border shader that also samples a texture: setup and state updates extend the base
 * shader's, and the binder member attaches the material's texture.
 */
#ifndef SHADOWEDBORDERTEXTURESHADER_H
#define SHADOWEDBORDERTEXTURESHADER_H

#include "shadowedborderrectangleshader.h"
#include "shadowedtexturebinder.h"

// Runs the "shadowedbordertexture" programs.
class ShadowedBorderTextureShader : public ShadowedBorderRectangleShader
{
public:
    explicit ShadowedBorderTextureShader(ShaderType shaderType);

    void initialize() override;
    void updateState(const RenderState &state, QSGMaterial *newMaterial, QSGMaterial *oldMaterial) override;

private:
    ShadowedTextureBinder m_binder;
};

#endif

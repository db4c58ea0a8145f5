// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#ifndef SHADOWEDRECTANGLESHADER_QT5_H
#define SHADOWEDRECTANGLESHADER_QT5_H

#include "shadowedrectanglematerial.h"

#include <QSGMaterialShader>

// Runs the "shadowedrectangle" programs; the base of the other three shaders.
class ShadowedRectangleShader : public QSGMaterialShader
{
public:
    using ShaderType = ShadowedRectangleMaterial::ShaderType;

    explicit ShadowedRectangleShader(ShaderType shaderType);

    char const *const *attributeNames() const override;
    void initialize() override;
    void updateState(const RenderState &state, QSGMaterial *newMaterial, QSGMaterial *oldMaterial) override;

protected:
    // Assembles header, distance-field library and program from the shader resources.
    void setShader(ShaderType shaderType, const QString &programName);
    // Whether the material values need no upload, because the previous material was equal.
    static bool unchanged(const RenderState &state, QSGMaterial *newMaterial, QSGMaterial *oldMaterial);

private:
    int m_matrixLocation = -1;
    int m_opacityLocation = -1;
    int m_aspectLocation = -1;
    int m_sizeLocation = -1;
    int m_radiusLocation = -1;
    int m_colorLocation = -1;
    int m_shadowColorLocation = -1;
    int m_offsetLocation = -1;
};

#endif

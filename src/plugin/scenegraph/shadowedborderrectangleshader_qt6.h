// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#ifndef SHADOWEDBORDERRECTANGLESHADER_QT6_H
#define SHADOWEDBORDERRECTANGLESHADER_QT6_H

#include "shadowedrectangleshader_qt6.h"

// Runs the baked "shadowedborderrectangle" programs.
class ShadowedBorderRectangleShader : public ShadowedRectangleShader
{
public:
    explicit ShadowedBorderRectangleShader(ShaderType shaderType);

    bool updateUniformData(RenderState &state, QSGMaterial *newMaterial, QSGMaterial *oldMaterial) override;
};

#endif

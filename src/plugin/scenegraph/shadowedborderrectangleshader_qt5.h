// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#ifndef SHADOWEDBORDERRECTANGLESHADER_QT5_H
#define SHADOWEDBORDERRECTANGLESHADER_QT5_H

#include "shadowedrectangleshader_qt5.h"

// Runs the "shadowedborderrectangle" programs.
class ShadowedBorderRectangleShader : public ShadowedRectangleShader
{
public:
    explicit ShadowedBorderRectangleShader(ShaderType shaderType);

    // Needs the linked program, as locations can't be looked up before linking.
    void initialize() override;
    void updateState(const RenderState &state, QSGMaterial *newMaterial, QSGMaterial *oldMaterial) override;

private:
    // OpenGL ignores writes to location -1, which is also what the lookup gives for a name the
    // program lacks.
    int m_borderWidthLocation = -1;
    int m_borderColorLocation = -1;
};

#endif

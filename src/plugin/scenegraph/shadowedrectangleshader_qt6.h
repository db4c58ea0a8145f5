// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#ifndef SHADOWEDRECTANGLESHADER_QT6_H
#define SHADOWEDRECTANGLESHADER_QT6_H

#include "shadowedrectanglematerial.h"

#include <QSGMaterialShader>

// Runs the baked "shadowedrectangle" programs; the base of the other three shaders.
class ShadowedRectangleShader : public QSGMaterialShader
{
public:
    using ShaderType = ShadowedRectangleMaterial::ShaderType;

    explicit ShadowedRectangleShader(ShaderType shaderType);

    bool updateUniformData(RenderState &state, QSGMaterial *newMaterial, QSGMaterial *oldMaterial) override;

protected:
    // Byte offsets in the std140 uniform block of every program (shaders/qt6/header.glsl).
    enum Offset {
        MatrixOffset = 0,
        OpacityOffset = 64,
        SizeOffset = 68,
        AspectOffset = 72,
        RadiusOffset = 80,
        ColorOffset = 96,
        ShadowColorOffset = 112,
        OffsetOffset = 128,
        BorderWidthOffset = 136,
        BorderColorOffset = 144,
        BlockSize = 160,
    };

    // Takes the baked vertex program and the fragment program of this name and shader type.
    void setShader(ShaderType shaderType, const QString &programName);
    // Whether the material values need no upload, because the previous material was equal.
    static bool unchanged(const RenderState &state, QSGMaterial *newMaterial, QSGMaterial *oldMaterial);

    static void write(QByteArray *block, int offset, const void *data, size_t size);
    static void write(QByteArray *block, int offset, float value);
    static void write(QByteArray *block, int offset, const QColor &color);
    static void write(QByteArray *block, int offset, const QVector2D &vector);
    static void write(QByteArray *block, int offset, const QVector4D &vector);
};

#endif

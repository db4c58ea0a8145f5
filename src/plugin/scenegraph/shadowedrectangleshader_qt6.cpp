// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#include "shadowedrectangleshader_qt6.h"

#include <cstring>

// The baked programs are registered while the plugin is loaded and until it is unloaded.
// Resource initialisation cannot be called from inside a namespace.
struct ShadowedShaderResources {
    ShadowedShaderResources()
    {
        Q_INIT_RESOURCE(shadowedshaders_qt6);
    }
    ~ShadowedShaderResources()
    {
        Q_CLEANUP_RESOURCE(shadowedshaders_qt6);
    }
};
static ShadowedShaderResources shadowedShaderResources;

namespace
{
const QString shaderPrefix = QStringLiteral(":/org/zeq/lumorana/shaders/");
}

ShadowedRectangleShader::ShadowedRectangleShader(ShaderType shaderType)
{
    setShader(shaderType, QStringLiteral("shadowedrectangle"));
}

// The name and the shader type select only the fragment program; the vertex program is the same
// for all. LowPower with "shadowedrectangle" loads shadowedrectangle_lowpower.frag.qsb.
void ShadowedRectangleShader::setShader(ShaderType shaderType, const QString &programName)
{
    const bool lowPower = shaderType == ShaderType::LowPower;
    setShaderFileName(VertexStage, shaderPrefix + QStringLiteral("shadowedrectangle.vert.qsb"));
    setShaderFileName(FragmentStage,
                      shaderPrefix + programName + (lowPower ? QStringLiteral("_lowpower.frag.qsb") : QStringLiteral(".frag.qsb")));
}

// Without an old material there is nothing to rely on, so the answer is false and everything is
// written. Dirty cached data has the same effect even when compare() finds the materials equal.
bool ShadowedRectangleShader::unchanged(const RenderState &state, QSGMaterial *newMaterial, QSGMaterial *oldMaterial)
{
    return oldMaterial && newMaterial->compare(oldMaterial) == 0
        && !(state.dirtyStates() & RenderState::DirtyCachedMaterialData);
}

// The other overloads end up here. The bound is checked by the assertion alone, which release
// builds drop, so callers must pass an offset and size that fit the block.
void ShadowedRectangleShader::write(QByteArray *block, int offset, const void *data, size_t size)
{
    Q_ASSERT(offset + int(size) <= block->size());
    std::memcpy(block->data() + offset, data, size);
}

void ShadowedRectangleShader::write(QByteArray *block, int offset, float value)
{
    write(block, offset, &value, sizeof(value));
}

// Four floats in the order red, green, blue, alpha fill 16 bytes: a colour at ColorOffset 96 ends
// right where ShadowColorOffset 112 begins. Alpha is not multiplied in here.
void ShadowedRectangleShader::write(QByteArray *block, int offset, const QColor &color)
{
    const float values[4] = {color.redF(), color.greenF(), color.blueF(), color.alphaF()};
    write(block, offset, values, sizeof(values));
}

// Two floats take eight bytes, so a vector at OffsetOffset 128 stops short of BorderWidthOffset
// 136.
void ShadowedRectangleShader::write(QByteArray *block, int offset, const QVector2D &vector)
{
    const float values[2] = {vector.x(), vector.y()};
    write(block, offset, values, sizeof(values));
}

void ShadowedRectangleShader::write(QByteArray *block, int offset, const QVector4D &vector)
{
    const float values[4] = {vector.x(), vector.y(), vector.z(), vector.w()};
    write(block, offset, values, sizeof(values));
}

// The result tells the renderer whether the block was modified, so every path that writes must
// lead to true; otherwise the new bytes might not reach the GPU.
bool ShadowedRectangleShader::updateUniformData(RenderState &state, QSGMaterial *newMaterial, QSGMaterial *oldMaterial)
{
    QByteArray *block = state.uniformData();
    // The block is laid out for all the programs, so it also has room for the border values, which
    // this method leaves alone.
    Q_ASSERT(block->size() >= BlockSize);
    bool changed = false;
    if (state.isMatrixDirty()) {
        const QMatrix4x4 matrix = state.combinedMatrix();
        // QMatrix4x4 stores its floats column by column, as std140 expects, so they are copied as
        // they are. The 16 floats take 64 bytes and end at OpacityOffset.
        write(block, MatrixOffset, matrix.constData(), 16 * sizeof(float));
        changed = true;
    }
    if (state.isOpacityDirty()) {
        write(block, OpacityOffset, state.opacity());
        changed = true;
    }
    // Equal materials skip the values below, but a matrix or opacity written above must still be
    // reported, hence the return of changed and not false.
    if (unchanged(state, newMaterial, oldMaterial)) {
        return changed;
    }
    auto material = static_cast<ShadowedRectangleMaterial *>(newMaterial);
    write(block, SizeOffset, material->size);
    write(block, AspectOffset, material->aspect);
    write(block, RadiusOffset, material->radius);
    write(block, ColorOffset, material->color);
    write(block, ShadowColorOffset, material->shadowColor);
    write(block, OffsetOffset, material->offset);
    return true;
}

QSGMaterialShader *ShadowedRectangleMaterial::newShader() const
{
    return new ShadowedRectangleShader{shaderType};
}

// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#ifndef SHADOWEDRECTANGLEMATERIAL_H
#define SHADOWEDRECTANGLEMATERIAL_H

#include <QColor>
#include <QSGMaterial>
#include <QSGRendererInterface>
#include <QVector2D>
#include <QVector4D>

// Material of a borderless shadowed rectangle; all values in the shaders' normalised units,
// colours premultiplied.
class ShadowedRectangleMaterial : public QSGMaterial
{
public:
    enum class ShaderType {
        Standard,
        LowPower,
    };

    ShadowedRectangleMaterial();

    // The scene graph's factory, whose signature changed with Qt 6; the programs do not depend on
    // the render mode Qt 6 passes.
#if QT_VERSION_MAJOR >= 6
    QSGMaterialShader *createShader(QSGRendererInterface::RenderMode) const final
#else
    QSGMaterialShader *createShader() const final
#endif
    {
        return newShader();
    }
    // The shader of this material class for its shader type. Defined beside each shader class, in
    // the file of the Qt major being built.
    virtual QSGMaterialShader *newShader() const;
    QSGMaterialType *type() const override;
    int compare(const QSGMaterial *other) const override;

    QVector2D aspect = QVector2D{1.0, 1.0};
    float size = 0.0;
    QVector4D radius = QVector4D{0.0, 0.0, 0.0, 0.0};
    QColor color = Qt::white;
    QColor shadowColor = Qt::black;
    QVector2D offset;
    ShaderType shaderType = ShaderType::Standard;

protected:
    // 0 when the values this class adds are equal, as compare() needs it.
    bool equalValues(const ShadowedRectangleMaterial *other) const;
};

// The type identity of a material class for one shader type. The two shader types run different
// programs and the scene graph keeps one shader per identity, so each needs an identity of its own.
template<typename Material>
QSGMaterialType *materialTypeOf(ShadowedRectangleMaterial::ShaderType shaderType)
{
    static QSGMaterialType types[2];
    return &types[shaderType == ShadowedRectangleMaterial::ShaderType::LowPower ? 1 : 0];
}

#endif

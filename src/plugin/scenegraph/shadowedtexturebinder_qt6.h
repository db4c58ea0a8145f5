// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#ifndef SHADOWEDTEXTUREBINDER_QT6_H
#define SHADOWEDTEXTUREBINDER_QT6_H

#include <QSGMaterialShader>
#include <QSGTexture>

// Hands the scene graph a material's texture, ready to sample, or a transparent one while there is
// none: a sampled image must always have a texture, and the programs then show the fill alone.
class ShadowedTextureBinder
{
public:
    // The binding of the texture in the baked programs (shaders/*texture*.frag).
    static constexpr int binding = 1;

    QSGTexture *texture(QSGMaterialShader::RenderState &state, QSGTexture *texture);

private:
    // Has no native texture of its own, for which the renderer binds its transparent placeholder.
    class Transparent : public QSGTexture
    {
    public:
        qint64 comparisonKey() const override;
        QRhiTexture *rhiTexture() const override;
        QSize textureSize() const override;
        bool hasAlphaChannel() const override;
        bool hasMipmaps() const override;
    };
    Transparent m_transparent;
};

#endif

// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#ifndef SHADOWEDTEXTUREMATERIAL_H
#define SHADOWEDTEXTUREMATERIAL_H

#include "shadowedrectanglematerial.h"

class QSGTexture;

// Material of a borderless shadowed rectangle with a texture blended over its fill.
class ShadowedTextureMaterial : public ShadowedRectangleMaterial
{
public:
    QSGMaterialShader *newShader() const override;
    QSGMaterialType *type() const override;
    int compare(const QSGMaterial *other) const override;

    // Not owned: the texture provider's.
    QSGTexture *textureSource = nullptr;
};

// Orders two materials that are equal but for their textures, by texture pointer.
int compareTextures(const QSGTexture *texture, const QSGTexture *other);

#endif

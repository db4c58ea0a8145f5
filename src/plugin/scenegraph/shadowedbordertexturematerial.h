// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#ifndef SHADOWEDBORDERTEXTUREMATERIAL_H
#define SHADOWEDBORDERTEXTUREMATERIAL_H

#include "shadowedborderrectanglematerial.h"

class QSGTexture;

// Material of a shadowed rectangle with a border and a texture blended over the fill.
class ShadowedBorderTextureMaterial : public ShadowedBorderRectangleMaterial
{
public:
    QSGMaterialShader *newShader() const override;
    QSGMaterialType *type() const override;
    int compare(const QSGMaterial *other) const override;

    // Not owned: the texture provider's.
    QSGTexture *textureSource = nullptr;
};

#endif

// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#include "shadowedbordertexturematerial.h"
#include "shadowedtexturematerial.h"

// Extends the border material's comparison with the texture, giving textured rectangles a type
// identity of their own.
QSGMaterialType *ShadowedBorderTextureMaterial::type() const
{
    return materialTypeOf<ShadowedBorderTextureMaterial>(shaderType);
}

int ShadowedBorderTextureMaterial::compare(const QSGMaterial *other) const
{
    auto material = static_cast<const ShadowedBorderTextureMaterial *>(other);
    // Values decide first; the textures are compared once those are equal, so 0 needs both to
    // match.
    if (!equalValues(material)) {
        return QSGMaterial::compare(other);
    }
    return compareTextures(textureSource, material->textureSource);
}

// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#include "shadowedtexturematerial.h"

#include <functional>

// Gives the scene graph a type per shaderType and an order within it, so that materials with equal
// values and the same texture compare as zero.
QSGMaterialType *ShadowedTextureMaterial::type() const
{
    return materialTypeOf<ShadowedTextureMaterial>(shaderType);
}

int compareTextures(const QSGTexture *texture, const QSGTexture *other)
{
    if (texture == other) {
        return 0;
    }
    // std::less orders even unrelated pointers consistently, which a plain < does not guarantee.
    return std::less<const QSGTexture *>()(other, texture) ? 1 : -1;
}

int ShadowedTextureMaterial::compare(const QSGMaterial *other) const
{
    auto material = static_cast<const ShadowedTextureMaterial *>(other);
    if (!equalValues(material)) {
        return QSGMaterial::compare(other);
    }
    return compareTextures(textureSource, material->textureSource);
}

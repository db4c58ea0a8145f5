// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#include "shadowedborderrectanglematerial.h"

// Adds border width and colour to the base material's identity and comparison, so that nodes whose
// borders differ are not batched as equal.
QSGMaterialType *ShadowedBorderRectangleMaterial::type() const
{
    return materialTypeOf<ShadowedBorderRectangleMaterial>(shaderType);
}

bool ShadowedBorderRectangleMaterial::equalValues(const ShadowedBorderRectangleMaterial *other) const
{
    return ShadowedRectangleMaterial::equalValues(other) && borderColor == other->borderColor
        && qFuzzyCompare(borderWidth, other->borderWidth);
}

int ShadowedBorderRectangleMaterial::compare(const QSGMaterial *other) const
{
    // The cast relies on the scene graph comparing materials of the same type() with each other.
    if (equalValues(static_cast<const ShadowedBorderRectangleMaterial *>(other))) {
        return 0;
    }
    return QSGMaterial::compare(other);
}

// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#include "shadowedrectanglematerial.h"

// Gives the scene graph what it needs to batch borderless rectangles: a type per shader variant
// and a comparison by value.
ShadowedRectangleMaterial::ShadowedRectangleMaterial()
{
    // Rounded corners and the shadow have translucent pixels, which would cover what lies behind
    // them if drawn as opaque.
    setFlag(QSGMaterial::Blending, true);
}

QSGMaterialType *ShadowedRectangleMaterial::type() const
{
    return materialTypeOf<ShadowedRectangleMaterial>(shaderType);
}

bool ShadowedRectangleMaterial::equalValues(const ShadowedRectangleMaterial *other) const
{
    // The shader type is left out because it already separates materials through type().
    return color == other->color && shadowColor == other->shadowColor && offset == other->offset
        && aspect == other->aspect && qFuzzyCompare(size, other->size) && qFuzzyCompare(radius.x(), other->radius.x())
        && qFuzzyCompare(radius.y(), other->radius.y()) && qFuzzyCompare(radius.z(), other->radius.z())
        && qFuzzyCompare(radius.w(), other->radius.w());
}

int ShadowedRectangleMaterial::compare(const QSGMaterial *other) const
{
    if (equalValues(static_cast<const ShadowedRectangleMaterial *>(other))) {
        return 0;
    }
    return QSGMaterial::compare(other);
}

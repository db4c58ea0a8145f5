// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#ifndef SHADOWEDBORDERRECTANGLEMATERIAL_H
#define SHADOWEDBORDERRECTANGLEMATERIAL_H

#include "shadowedrectanglematerial.h"

// Material of a shadowed rectangle with a border inside its outline.
class ShadowedBorderRectangleMaterial : public ShadowedRectangleMaterial
{
public:
    QSGMaterialShader *newShader() const override;
    QSGMaterialType *type() const override;
    int compare(const QSGMaterial *other) const override;

    float borderWidth = 0.0;
    QColor borderColor = Qt::black;

protected:
    bool equalValues(const ShadowedBorderRectangleMaterial *other) const;
};

#endif

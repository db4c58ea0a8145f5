// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#ifndef SHADOWEDTEXTUREBINDER_QT5_H
#define SHADOWEDTEXTUREBINDER_QT5_H

#include <qopengl.h>

class QSGTexture;

// Binds a material's texture on unit 0, or a transparent texel while there is none, so that the
// programs never sample whatever texture another item left bound.
class ShadowedTextureBinder
{
public:
    ~ShadowedTextureBinder();
    void bind(QSGTexture *texture);

private:
    GLuint m_transparent = 0;
};

#endif

// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#include "shadowedtexturebinder_qt5.h"

#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QSGTexture>

// Binds the texture it is given or, for null, a transparent one-pixel texture that is created on
// first need and then reused. bind needs a current context, and the destructor deletes the pixel
// only while one is current.
ShadowedTextureBinder::~ShadowedTextureBinder()
{
    if (m_transparent != 0 && QOpenGLContext::currentContext()) {
        QOpenGLContext::currentContext()->functions()->glDeleteTextures(1, &m_transparent);
    }
}

void ShadowedTextureBinder::bind(QSGTexture *texture)
{
    if (texture) {
        texture->bind();
        return;
    }
    auto functions = QOpenGLContext::currentContext()->functions();
    if (m_transparent == 0) {
        const uchar texel[4] = {0, 0, 0, 0};
        functions->glGenTextures(1, &m_transparent);
        functions->glBindTexture(GL_TEXTURE_2D, m_transparent);
        // The default minifying filter expects mipmaps; with only level 0 uploaded, the texture
        // would be incomplete.
        functions->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        functions->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        functions->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        functions->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        functions->glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, texel);
        // The new texture is still bound from its upload.
        return;
    }
    functions->glBindTexture(GL_TEXTURE_2D, m_transparent);
}

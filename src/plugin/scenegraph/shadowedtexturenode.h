// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#ifndef SHADOWEDTEXTURENODE_H
#define SHADOWEDTEXTURENODE_H

#include "shadowedrectanglenode.h"

#include <QPointer>
#include <QSGTextureProvider>

// A shadowed rectangle with the texture of a provider blended over its fill.
class ShadowedTextureNode : public ShadowedRectangleNode
{
public:
    ShadowedTextureNode();
    ~ShadowedTextureNode() override;

    void setTextureSource(QSGTextureProvider *source);
    void preprocess() override;

protected:
    ShadowedRectangleMaterial *createBorderlessMaterial() override;
    ShadowedBorderRectangleMaterial *createBorderMaterial() override;
    QSGMaterialType *borderMaterialType() override;
    QSGMaterialType *borderlessMaterialType() override;

private:
    // Turns null when the provider is destroyed, which preprocess() treats as having no texture.
    QPointer<QSGTextureProvider> m_textureSource;
    QMetaObject::Connection m_textureChangedConnection;
};

#endif

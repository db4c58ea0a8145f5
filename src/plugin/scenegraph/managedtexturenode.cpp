// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#include "managedtexturenode.h"

// Hands the base node a raw texture pointer while a shared reference held here keeps that texture
// alive.
ManagedTextureNode::ManagedTextureNode() = default;

ManagedTextureNode::~ManagedTextureNode() = default;

void ManagedTextureNode::setTexture(const QSharedPointer<QSGTexture> &texture)
{
    m_texture = texture;
    QSGSimpleTextureNode::setTexture(texture.data());
}

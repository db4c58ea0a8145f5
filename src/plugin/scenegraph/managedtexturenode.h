// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#ifndef MANAGEDTEXTURENODE_H
#define MANAGEDTEXTURENODE_H

#include <QSGSimpleTextureNode>
#include <QSharedPointer>

// A texture node that keeps its (possibly shared) texture alive for as long as it shows it.
class ManagedTextureNode : public QSGSimpleTextureNode
{
public:
    ManagedTextureNode();
    ~ManagedTextureNode() override;

    void setTexture(const QSharedPointer<QSGTexture> &texture);

private:
    QSharedPointer<QSGTexture> m_texture;
};

#endif

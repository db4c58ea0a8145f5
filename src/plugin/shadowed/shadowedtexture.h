// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#ifndef SHADOWEDTEXTURE_H
#define SHADOWEDTEXTURE_H

#include "shadowedrectangle.h"

#include <QPointer>

// A ShadowedRectangle that shows the texture of another item inside its rounded outline.
class ShadowedTexture : public ShadowedRectangle
{
    Q_OBJECT
    Q_PROPERTY(QQuickItem *source READ source WRITE setSource NOTIFY sourceChanged)

public:
    explicit ShadowedTexture(QQuickItem *parent = nullptr);
    ~ShadowedTexture() override;

    QQuickItem *source() const;
    void setSource(QQuickItem *newSource);

    // Whether "LUMORANA_LOWPOWER_HARDWARE" is set at all, to any value; read once per process.
    static bool isLowPowerHardware();

Q_SIGNALS:
    void sourceChanged();

protected:
    QSGNode *updatePaintNode(QSGNode *node, QQuickItem::UpdatePaintNodeData *data) override;

private:
    // A source that dies elsewhere must not be read again.
    QPointer<QQuickItem> m_source;
    bool m_sourceChanged = false;
};

#endif

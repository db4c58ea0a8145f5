// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#ifndef IMAGETEXTURESCACHE_H
#define IMAGETEXTURESCACHE_H

#include <QQuickWindow>
#include <QSharedPointer>
#include <memory>

class QImage;
class QSGTexture;
class ImageTexturesCachePrivate;

/**
 * Shares one scene-graph texture among all users of the same image data in the same window.
 * The cache holds weak references only: a texture lives while a node uses it and leaves the cache
 * when the last user lets it go. Used on the render thread during synchronisation.
 */
class ImageTexturesCache
{
public:
    ImageTexturesCache();
    ~ImageTexturesCache();

    // The process-wide cache the items use.
    static ImageTexturesCache *instance();

    QSharedPointer<QSGTexture> loadTexture(QQuickWindow *window, const QImage &image, QQuickWindow::CreateTextureOptions options);
    QSharedPointer<QSGTexture> loadTexture(QQuickWindow *window, const QImage &image);

    // The number of cached textures, for diagnostics and tests.
    int cachedTextureCount() const;

private:
    std::shared_ptr<ImageTexturesCachePrivate> d;
};

#endif

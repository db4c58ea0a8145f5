// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#include "imagetexturescache.h"

#include <QHash>
#include <QImage>
#include <QSGTexture>
#include <QWeakPointer>

class ImageTexturesCachePrivate
{
public:
    // Outer key is QImage::cacheKey(), inner key the window. The deleter drops an outer entry once
    // its last window goes, so no empty inner hash lingers.
    QHash<qint64, QHash<QWindow *, QWeakPointer<QSGTexture>>> cache;
};

ImageTexturesCache::ImageTexturesCache()
    : d(std::make_shared<ImageTexturesCachePrivate>())
{
}

ImageTexturesCache::~ImageTexturesCache() = default;

ImageTexturesCache *ImageTexturesCache::instance()
{
    static ImageTexturesCache cache;
    return &cache;
}

QSharedPointer<QSGTexture> ImageTexturesCache::loadTexture(QQuickWindow *window, const QImage &image, QQuickWindow::CreateTextureOptions options)
{
    const qint64 key = image.cacheKey();
    // value() inserts nothing on a miss, and toStrongRef() gives null for an expired entry, so
    // both cases lead to creation.
    QSharedPointer<QSGTexture> texture = d->cache.value(key).value(window).toStrongRef();

    if (!texture) {
        // The deleter holds the record weakly: a texture released after the cache is gone only
        // deletes itself.
        std::weak_ptr<ImageTexturesCachePrivate> weak = d;
        auto cleanup = [weak, key, window](QSGTexture *t) {
            if (auto record = weak.lock()) {
                auto it = record->cache.find(key);
                if (it != record->cache.end()) {
                    it->remove(window);
                    if (it->isEmpty()) {
                        record->cache.erase(it);
                    }
                }
            }
            delete t;
        };
        QSGTexture *created = window->createTextureFromImage(image, options);
        // Returning before the insertion keeps a failed creation out of the cache.
        if (!created) {
            return {};
        }
        texture = QSharedPointer<QSGTexture>(created, cleanup);
        d->cache[key][window] = texture.toWeakRef();
    }

    // A caller that cannot sample from an atlas gets a texture of its own, outside the cache.
    if (!options.testFlag(QQuickWindow::TextureCanUseAtlas) && texture->isAtlasTexture()) {
        // If this second creation fails, the caller still gets the shared atlas texture.
        if (QSGTexture *own = window->createTextureFromImage(image, options)) {
            return QSharedPointer<QSGTexture>(own);
        }
    }
    return texture;
}

QSharedPointer<QSGTexture> ImageTexturesCache::loadTexture(QQuickWindow *window, const QImage &image)
{
    return loadTexture(window, image, {});
}

int ImageTexturesCache::cachedTextureCount() const
{
    int count = 0;
    for (const auto &windows : qAsConst(d->cache)) {
        // One image shown in two windows counts as two.
        count += windows.size();
    }
    return count;
}

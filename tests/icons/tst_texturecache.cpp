// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#include "icon.h"
#include "imagetexturescache.h"
#include "managedtexturenode.h"

#include <QImage>
#include <QPainter>
#include <QQuickWindow>
#include <QSGSimpleTextureNode>
#include <QSGTexture>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

namespace
{
// Records the texture its last frame showed.
class RecordingIcon : public Icon
{
public:
    using Icon::Icon;
    // Not owned: the node keeps the texture. It serves to compare icons by address, which is valid
    // only while their nodes live, and stays null until a first frame.
    QSGTexture *texture = nullptr;

protected:
    // The base class builds or updates the node first, so what is read here is the texture the
    // coming frame draws.
    QSGNode *updatePaintNode(QSGNode *node, UpdatePaintNodeData *data) override
    {
        QSGNode *result = Icon::updatePaintNode(node, data);
        auto textureNode = dynamic_cast<QSGSimpleTextureNode *>(result);
        // Set on each update, also to null when the node is no plain texture node, so that no
        // pointer from an earlier frame is left behind.
        texture = textureNode ? textureNode->texture() : nullptr;
        return result;
    }
};
}

// Most tests build a cache of their own, whose count starts at zero. The icon test reads the
// shared instance instead, so its count takes in every icon alive in the process.
class TestTextureCache : public QObject
{
    Q_OBJECT

    // Runs work on the render thread while the scene graph is set up, where textures may be made.
    static void onRenderThread(QQuickWindow *window, const std::function<void()> &work)
    {
        // beforeRendering comes with each frame; this flag lets the work run in the first one
        // only.
        bool done = false;
        auto connection = connect(window, &QQuickWindow::beforeRendering, window, [&]() {
            if (!done) {
                work();
                // A failed QVERIFY inside work returns from work alone, so the flag is still set
                // and the wait below ends.
                done = true;
            }
        }, Qt::DirectConnection);
        // An idle window draws nothing by itself, so a frame has to be asked for.
        window->update();
        QTRY_VERIFY(done);
        disconnect(connection);
    }

    // Each call makes a new image with a cache key of its own, even for the same colour; only
    // copies of one result share a key.
    static QImage image(const QColor &color)
    {
        QImage result(16, 16, QImage::Format_ARGB32_Premultiplied);
        result.fill(color);
        return result;
    }

private Q_SLOTS:
    // Qt Quick picks its render loop when it is first needed for a window, so the variable has to
    // be set before any test creates one.
    void initTestCase()
    {
        // One thread for GUI and rendering keeps the test's own bookkeeping simple.
        qputenv("QSG_RENDER_LOOP", "basic");
    }

    void sharing()
    {
        QQuickWindow first;
        QQuickWindow second;
        for (QQuickWindow *w : {&first, &second}) {
            w->resize(50, 50);
            w->show();
            QVERIFY(QTest::qWaitForWindowExposed(w));
        }
        ImageTexturesCache cache;
        const QImage red = image(Qt::red);
        const QImage sameData = red; // shares the data, so the same cache key

        // Declared outside the lambdas to hold the textures between frames: the cache lists a
        // texture only as long as somebody uses it.
        QSharedPointer<QSGTexture> a;
        QSharedPointer<QSGTexture> b;
        QSharedPointer<QSGTexture> other;
        onRenderThread(&first, [&]() {
            a = cache.loadTexture(&first, red, QQuickWindow::TextureCanUseAtlas);
            b = cache.loadTexture(&first, sameData, QQuickWindow::TextureCanUseAtlas);
        });
        onRenderThread(&second, [&]() { other = cache.loadTexture(&second, red, QQuickWindow::TextureCanUseAtlas); });
        QVERIFY(a);
        QCOMPARE(a.data(), b.data());
        QVERIFY(other && other.data() != a.data());
        // One entry for red in the first window, held by both a and b, and one for red in the
        // second.
        QCOMPARE(cache.cachedTextureCount(), 2);

        // A modified image has a new key and never reuses the old texture.
        QImage modified = red;
        // Writing a pixel detaches this copy, so red keeps its data and its key.
        modified.setPixelColor(0, 0, Qt::blue);
        QVERIFY(modified.cacheKey() != red.cacheKey());
        onRenderThread(&first, [&]() {
            // Held only inside the lambda: the count is 3 here and back to 2 once the lambda
            // returns.
            QSharedPointer<QSGTexture> m = cache.loadTexture(&first, modified, QQuickWindow::TextureCanUseAtlas);
            QVERIFY(m.data() != a.data());
            QCOMPARE(cache.cachedTextureCount(), 3);
        });
        QCOMPARE(cache.cachedTextureCount(), 2);

        // The last user going away empties the cache.
        onRenderThread(&first, [&]() {
            a.reset();
            b.reset();
        });
        QCOMPARE(cache.cachedTextureCount(), 1);
        onRenderThread(&second, [&]() { other.reset(); });
        QCOMPARE(cache.cachedTextureCount(), 0);
    }

    void iconsDrawingTheSamePixelsShareATexture()
    {
        // A black ring, saved twice under two names: the same pixels from different files.
        QTemporaryDir dir;
        QImage ring(32, 32, QImage::Format_ARGB32_Premultiplied);
        // A new QImage has undefined pixels, so the background must be cleared before drawing.
        ring.fill(Qt::transparent);
        {
            // The block ends the painter before the image is saved.
            QPainter painter(&ring);
            painter.setPen(QPen(Qt::black, 4));
            painter.drawEllipse(QRectF(4, 4, 24, 24));
        }
        const QString file = dir.filePath(QStringLiteral("ring.png"));
        const QString copy = dir.filePath(QStringLiteral("copy.png"));
        QVERIFY(ring.save(file) && ring.save(copy));

        QQuickWindow window;
        window.resize(200, 40);
        window.setColor(Qt::white);
        struct Shown {
            QString source;
            QColor color;
        };
        // An invalid colour leaves the icon's colour unset. The last icon uses the first file but
        // is drawn red, so its pixels differ.
        const Shown shown[] = {{file, QColor()}, {file, QColor()}, {copy, QColor()}, {file, QColor(Qt::red)}};
        std::vector<std::unique_ptr<RecordingIcon>> icons;
        for (const Shown &s : shown) {
            auto icon = std::make_unique<RecordingIcon>(window.contentItem());
            // The size is read before the icon is added, giving x = 0, 40, 80 and 120.
            icon->setPosition(QPointF(icons.size() * 40, 0));
            icon->setSize(QSizeF(32, 32));
            if (s.color.isValid()) {
                icon->setColor(s.color);
            }
            icon->setSource(s.source);
            icons.push_back(std::move(icon));
        }
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QImage frame = window.grabWindow();

        // One texture for the ring however it was reached, another for the red one.
        QVERIFY(icons[0]->texture);
        QCOMPARE(icons[1]->texture, icons[0]->texture);
        QCOMPARE(icons[2]->texture, icons[0]->texture);
        QVERIFY(icons[3]->texture && icons[3]->texture != icons[0]->texture);
        QCOMPARE(ImageTexturesCache::instance()->cachedTextureCount(), 2);
        // The ring's top passes through (16, 5) of each icon.
        const qreal ratio = window.effectiveDevicePixelRatio();
        // The pen, 4 wide and centred on y = 4, covers y from 2 to 6, so row 5 lies within the
        // line. For the last icon the point is (136, 5), times the pixel ratio.
        for (int i = 0; i < 4; ++i) {
            const QColor pixel = frame.pixelColor(QPoint(qRound((i * 40 + 16) * ratio), qRound(5 * ratio)));
            const QColor expected = i == 3 ? QColor(Qt::red) : QColor(Qt::black);
            // The margin allows for blended edges, yet black, red and the white background differ
            // by 255 in at least one channel.
            QVERIFY2(qAbs(pixel.red() - expected.red()) < 40 && qAbs(pixel.green() - expected.green()) < 40 && qAbs(pixel.blue() - expected.blue()) < 40,
                     qPrintable(QStringLiteral("icon %1: %2").arg(i).arg(pixel.name())));
        }
    }

    void atlasRefused()
    {
        QQuickWindow window;
        window.resize(50, 50);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        ImageTexturesCache cache;
        const QImage green = image(Qt::green);
        onRenderThread(&window, [&]() {
            QSharedPointer<QSGTexture> shared = cache.loadTexture(&window, green, QQuickWindow::TextureCanUseAtlas);
            // Without the flag the caller does not accept a part of an atlas.
            QSharedPointer<QSGTexture> own = cache.loadTexture(&window, green);
            QVERIFY(shared && own);
            // Whether a small image lands in an atlas depends on the renderer, so both outcomes
            // are checked. A texture outside an atlas suits both callers and is shared.
            if (shared->isAtlasTexture()) {
                QVERIFY(own.data() != shared.data());
                QVERIFY(!own->isAtlasTexture());
            } else {
                QCOMPARE(own.data(), shared.data());
            }
            // The stand-alone copy is not cached: only the shared texture is listed.
            QCOMPARE(cache.cachedTextureCount(), 1);
        });
    }

    void nodeKeepsItsTextureAlive()
    {
        QQuickWindow window;
        window.resize(50, 50);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        ImageTexturesCache cache;
        const QImage blue = image(Qt::blue);
        onRenderThread(&window, [&]() {
            auto node = std::make_unique<ManagedTextureNode>();
            // The node receives the only lasting reference, so the texture lives exactly as long
            // as the node.
            node->setTexture(cache.loadTexture(&window, blue, QQuickWindow::TextureCanUseAtlas));
            QVERIFY(node->texture());
            QCOMPARE(cache.cachedTextureCount(), 1);
            node.reset();
            QCOMPARE(cache.cachedTextureCount(), 0);
        });
    }

    void textureOutlivesTheCache()
    {
        QQuickWindow window;
        window.resize(50, 50);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QSharedPointer<QSGTexture> survivor;
        onRenderThread(&window, [&]() {
            auto cache = std::make_unique<ImageTexturesCache>();
            survivor = cache->loadTexture(&window, image(Qt::yellow), QQuickWindow::TextureCanUseAtlas);
            // The cache goes first, while survivor still holds a texture it handed out.
            cache.reset();
            // Releasing after the cache is gone only deletes the texture.
            survivor.reset();
        });
        QVERIFY(!survivor);
    }
};

QTEST_MAIN(TestTextureCache)
#include "tst_texturecache.moc"

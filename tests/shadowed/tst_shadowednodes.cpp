// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#include "cornersgroup.h"
#include "shadowedborderrectanglematerial.h"
#include "shadowedbordertexturematerial.h"
#include "shadowedrectanglenode.h"
#include "shadowedrectanglepainter.h"
#include "shadowedtexturematerial.h"
#include "shadowedtexturenode.h"

#include <QGuiApplication>
#include <QPainter>
#include <QSGTexture>
#include <QSGTextureProvider>
#include <QTest>

#include <cmath>
#include <limits>

// Qt 6 keeps the renderer interface private; a renderer of our own is still the only way to see
// what a node reports.
#if QT_VERSION_MAJOR >= 6
#include <private/qsgabstractrenderer_p.h>
#else
#include <QSGAbstractRenderer>
#endif

namespace
{
using ShaderType = ShadowedRectangleMaterial::ShaderType;

// Records the dirty notifications a node sends up to the renderer of its tree. A renderer of our
// own is the only public way to observe them; its root node setter is deprecated.
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
class DirtyRecorder : public QSGAbstractRenderer
{
public:
#if QT_VERSION_MAJOR >= 6
    // Has to be overridden for the class to be instantiated. The tests look at notifications
    // alone, so nothing is drawn.
    void renderScene() override
#else
    void renderScene(uint) override
#endif
    {
    }
    // A node's markDirty() walks up to the root node, which hands the call to the renderers
    // attached to it.
    void nodeChanged(QSGNode *node, QSGNode::DirtyState state) override
    {
        // The root reports changes of its own through the same call, so anything but the watched
        // node is dropped. Bits add up across calls until Fixture::clear(), so a test sees that a
        // kind of change was reported, not how often.
        if (node == watched) {
            changes |= state;
        }
    }
    QSGNode *watched = nullptr;
    QSGNode::DirtyState changes;
};

// A node in a root, with the notifications it sends recorded.
struct Fixture {
    // Appending the node before the recorder is attached, and setting watched last, keeps the
    // notifications of building the tree out of the record. The node must come from new: by
    // default a scene graph node is deleted together with its parent, here root.
    explicit Fixture(ShadowedRectangleNode *n)
        : node(n)
    {
        root.appendChildNode(node);
        recorder.setRootNode(&root);
        recorder.watched = node;
    }
    // The recorder is declared after root and so is destroyed before it. Detaching it first keeps
    // root from holding a pointer to a dead renderer.
    ~Fixture()
    {
        recorder.setRootNode(nullptr);
    }
    bool dirty(QSGNode::DirtyStateBit bit) const
    {
        return recorder.changes.testFlag(bit);
    }
    void clear()
    {
        recorder.changes = {};
    }
    // Not deleted here, as root owns it once it is appended.
    ShadowedRectangleNode *node;
    QSGRootNode root;
    DirtyRecorder recorder;
};
QT_WARNING_POP

class FakeTexture : public QSGTexture
{
public:
    explicit FakeTexture(bool atlas)
        : m_atlas(atlas)
    {
    }
#if QT_VERSION_MAJOR >= 6
    // The address serves as identity, so two fakes alive at the same time have different keys.
    qint64 comparisonKey() const override
    {
        return qint64(quintptr(this));
    }
#else
    int textureId() const override
    {
        return 0;
    }
    void bind() override
    {
    }
#endif
    QSize textureSize() const override
    {
        return {8, 8};
    }
    bool hasAlphaChannel() const override
    {
        return true;
    }
    bool hasMipmaps() const override
    {
        return false;
    }
    bool isAtlasTexture() const override
    {
        return m_atlas;
    }
#if QT_VERSION_MAJOR >= 6
    // A const method in Qt's interface, which is why the cached copy is mutable.
    QSGTexture *removedFromAtlas(QRhiResourceUpdateBatch * = nullptr) const override
#else
    QSGTexture *removedFromAtlas() const override
#endif
    {
        // Made once and kept, so repeated calls return the same pointer and a test can compare
        // against it. The copy belongs to this texture and dies with it. m_atlas is not consulted:
        // a plain fake would hand out a copy too, so a node that asked a plain texture for one
        // would fail the comparison with &plain in texturePreprocess().
        if (!m_standalone) {
            m_standalone.reset(new FakeTexture(false));
        }
        return m_standalone.get();
    }

private:
    bool m_atlas;
    mutable std::unique_ptr<FakeTexture> m_standalone;
};

// Hands out whatever the test puts in current. Changing current emits nothing, so a test chooses
// whether the node learns of it through textureChanged() or through its next preprocess().
class FakeProvider : public QSGTextureProvider
{
public:
    QSGTexture *texture() const override
    {
        return current;
    }
    // Not owned. The textures in texturePreprocess() are declared before the providers and so
    // outlive them.
    QSGTexture *current = nullptr;
};

// Feeds a node the way the item does in every frame.
void feed(ShadowedRectangleNode *node, bool border, const QRectF &rect, qreal size = 0.0, const QVector2D &offset = {})
{
    // The border flag picks the material that the later setters write to, so it goes first. The
    // rectangle follows, because the material holds size, radius, offset and border width as
    // fractions of its shorter side.
    node->setBorderEnabled(border);
    node->setRect(rect);
    node->setSize(size);
    node->setRadius(QVector4D{10.0, 10.0, 10.0, 10.0});
    node->setOffset(offset);
    node->setColor(Qt::red);
    node->setShadowColor(Qt::black);
    node->setBorderWidth(border ? 4.0 : 0.0);
    node->setBorderColor(Qt::blue);
    // Comes last, so that the quad is built from the values just set.
    node->updateGeometry();
}

// The bounding box of the node's vertices, in item coordinates. It does not depend on the order in
// which the node writes its corners.
QRectF quadOf(ShadowedRectangleNode *node)
{
    const auto vertices = node->geometry()->vertexDataAsTexturedPoint2D();
    QRectF quad;
    // Starts at the first vertex rather than at an empty rectangle, which would pull the origin
    // into the box: a quad at (10, 20) would then be read as starting at (0, 0).
    quad.setCoords(vertices[0].x, vertices[0].y, vertices[0].x, vertices[0].y);
    for (int i = 1; i < node->geometry()->vertexCount(); ++i) {
        quad.setLeft(std::min<qreal>(quad.left(), vertices[i].x));
        quad.setTop(std::min<qreal>(quad.top(), vertices[i].y));
        quad.setRight(std::max<qreal>(quad.right(), vertices[i].x));
        quad.setBottom(std::max<qreal>(quad.bottom(), vertices[i].y));
    }
    return quad;
}
}

// Drives the nodes through their setters and reads back the material's values, the quad and the
// recorded notifications. No node is rendered; pixels are compared only for
// ShadowedRectanglePainter, which paints into a QImage.
class TestShadowedNodes : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The order the node and the programs expect: bottom-right, top-right, bottom-left, top-left.
    void cornersVector()
    {
        CornersGroup corners;
        // With no corner set, the argument fills all four.
        QCOMPARE(corners.toVector4D(3.0f), QVector4D(3, 3, 3, 3));
        corners.setTopLeft(1.0);
        corners.setBottomRight(4.0);
        // The corners not yet set take the fallback 9, while bottom-right lands in x and top-left
        // in w.
        QCOMPARE(corners.toVector4D(9.0f), QVector4D(4, 9, 9, 1));
        corners.setTopRight(0.0);
        corners.setBottomLeft(-0.5);
        // Zero counts as a set radius and stays 0, whereas the negative bottom-left counts as
        // unset and takes the fallback 9.
        QCOMPARE(corners.toVector4D(9.0f), QVector4D(4, 0, 9, 1));
    }

    void aspect_data()
    {
        QTest::addColumn<QRectF>("rect");
        QTest::addColumn<QVector2D>("aspect");
        // Each side is divided by the shorter one: 200 / 100 and 100 / 100 give (2, 1).
        QTest::newRow("wide") << QRectF(0, 0, 200, 100) << QVector2D(2, 1);
        QTest::newRow("tall") << QRectF(0, 0, 100, 200) << QVector2D(1, 2);
        QTest::newRow("square") << QRectF(10, 10, 50, 50) << QVector2D(1, 1);
        // A rectangle without a positive area falls back to (1, 1), since there is no shorter side
        // to divide by.
        QTest::newRow("zero width") << QRectF(0, 0, 0, 100) << QVector2D(1, 1);
        QTest::newRow("negative") << QRectF(0, 0, -50, 20) << QVector2D(1, 1);
    }
    void aspect()
    {
        QFETCH(QRectF, rect);
        QFETCH(QVector2D, aspect);
        ShadowedRectangleNode node;
        feed(&node, false, rect);
        QCOMPARE(node.shadowedMaterial()->aspect, aspect);
    }

    void normalisation_data()
    {
        QTest::addColumn<float>("radius");
        QTest::addColumn<float>("expected");
        // The radius is measured against half the shorter side of the 200 by 100 rectangle, so 50
        // gives 1 and 25 gives 0.5. Larger values are held at 1.
        QTest::newRow("half the shorter side") << 50.0f << 1.0f;
        QTest::newRow("clamped") << 60.0f << 1.0f;
        QTest::newRow("huge") << 1e30f << 1.0f;
        QTest::newRow("infinite") << std::numeric_limits<float>::infinity() << 1.0f;
        QTest::newRow("quarter") << 25.0f << 0.5f;
        QTest::newRow("zero") << 0.0f << 0.0f;
        QTest::newRow("negative") << -5.0f << 0.0f;
        // Infinity is clamped like any large radius, but a NaN has no order to clamp by and
        // becomes 0.
        QTest::newRow("nan") << std::numeric_limits<float>::quiet_NaN() << 0.0f;
    }
    void normalisation()
    {
        QFETCH(float, radius);
        QFETCH(float, expected);
        ShadowedRectangleNode node;
        // The static_cast below is valid only with the border enabled, which makes the node use
        // the border material.
        node.setBorderEnabled(true);
        node.setRect(QRectF(0, 0, 200, 100));
        node.setRadius(QVector4D(radius, 0.0f, 0.0f, 0.0f));
        node.setSize(10.0);
        node.setOffset(QVector2D(3.0f, -4.0f));
        node.setBorderWidth(5.0);
        node.setColor(QColor(255, 0, 0, 128));
        auto material = static_cast<ShadowedBorderRectangleMaterial *>(node.shadowedMaterial());
        QCOMPARE(material->radius, QVector4D(expected, 0.0f, 0.0f, 0.0f));
        // Two scales are in use. Size, like radius, is a fraction of half the shorter side: 10 /
        // 50 = 0.2. Offset and border width are fractions of the whole side: 3 / 100 = 0.03 and 5
        // / 100 = 0.05.
        QCOMPARE(material->size, 0.2f);
        QCOMPARE(material->offset, QVector2D(0.03f, -0.04f));
        QCOMPARE(material->borderWidth, 0.05f);
        // The material holds the colour premultiplied: full red at alpha 128 becomes red 128 /
        // 255, with the alpha unchanged.
        QCOMPARE(material->color, QColor::fromRgbF(128 / 255.0, 0.0, 0.0, 128 / 255.0));
    }

    // Values without meaning draw nothing extra rather than poisoning the material.
    void badValues()
    {
        ShadowedRectangleNode node;
        node.setBorderEnabled(true);
        node.setRect(QRectF(0, 0, 200, 100));
        node.setSize(-10.0);
        node.setBorderWidth(-3.0);
        node.setOffset(QVector2D(std::numeric_limits<float>::quiet_NaN(), 2.0f));
        auto material = static_cast<ShadowedBorderRectangleMaterial *>(node.shadowedMaterial());
        QCOMPARE(material->size, 0.0f);
        QCOMPARE(material->borderWidth, 0.0f);
        // Each component is judged by itself: the NaN in x becomes 0, while y keeps 2 / 100 =
        // 0.02.
        QCOMPARE(material->offset, QVector2D(0.0f, 0.02f));

        // Without area nothing can be normalised and the quad covers nothing.
        node.setRect(QRectF(5, 5, 0, 0));
        node.setSize(10.0);
        node.setRadius(QVector4D(10, 10, 10, 10));
        node.updateGeometry();
        // Dividing by a shorter side of 0 would give infinity here, and from there it would spread
        // to the quad.
        QVERIFY(std::isfinite(material->size));
        QCOMPARE(material->radius, QVector4D());
        // The shadow size of 10 must not grow a quad around an empty rectangle.
        QCOMPARE(quadOf(&node).size(), QSizeF(0, 0));
    }

    void quadGrowth_data()
    {
        QTest::addColumn<int>("shaderType");
        QTest::addColumn<QRectF>("rect");
        QTest::addColumn<qreal>("size");
        QTest::addColumn<QVector2D>("offset");
        QTest::addColumn<QRectF>("quad");
        QTest::newRow("no shadow") << int(ShaderType::Standard) << QRectF(10, 20, 200, 100) << 0.0 << QVector2D() << QRectF(10, 20, 200, 100);
        // The quad grows on each side by the shadow size plus the length of the offset, times the
        // aspect. The offset (3, 4) has length 5, so 10 + 5 = 15 becomes 30 across and 15 down:
        // left is -30 and the width 200 + 60 = 260.
        QTest::newRow("wide") << int(ShaderType::Standard) << QRectF(0, 0, 200, 100) << 10.0 << QVector2D(3, 4) << QRectF(-30, -15, 260, 130);
        QTest::newRow("tall") << int(ShaderType::Standard) << QRectF(0, 0, 100, 200) << 10.0 << QVector2D(0, 0) << QRectF(-10, -20, 120, 240);
        // The low power type leaves the quad at the rectangle, whatever the shadow and offset.
        QTest::newRow("low power") << int(ShaderType::LowPower) << QRectF(0, 0, 200, 100) << 10.0 << QVector2D(3, 4) << QRectF(0, 0, 200, 100);
    }
    void quadGrowth()
    {
        QFETCH(int, shaderType);
        QFETCH(QRectF, rect);
        QFETCH(qreal, size);
        QFETCH(QVector2D, offset);
        QFETCH(QRectF, quad);
        ShadowedRectangleNode node;
        // Set before feed(), because the shader type decides whether updateGeometry() grows the
        // quad.
        node.setShaderType(ShaderType(shaderType));
        feed(&node, false, rect, size, offset);
        QCOMPARE(quadOf(&node), quad);
        QCOMPARE(node.shadowedMaterial()->shaderType, ShaderType(shaderType));
        // The texture coordinates span the whole quad.
        const auto vertices = node.geometry()->vertexDataAsTexturedPoint2D();
        QCOMPARE(vertices[0].tx, 0.0f);
        QCOMPARE(vertices[0].ty, 0.0f);
        QCOMPARE(vertices[3].tx, 1.0f);
        QCOMPARE(vertices[3].ty, 1.0f);
    }

    // A resize that keeps the normalised shadow still grows the quad by the new pixel size.
    void quadGrowthAfterResize()
    {
        ShadowedRectangleNode node;
        feed(&node, false, QRectF(0, 0, 100, 100), 10.0);
        // Both shadows normalise to 0.2, as 10 / 50 and 20 / 100, so the material's size does not
        // change between the two calls. A node that took this for "nothing to do" would keep the
        // growth of 10 instead of 20.
        feed(&node, false, QRectF(0, 0, 200, 200), 20.0);
        QCOMPARE(quadOf(&node), QRectF(-20, -20, 240, 240));
    }

    void materialSwitching()
    {
        Fixture f(new ShadowedRectangleNode);
        feed(f.node, false, QRectF(0, 0, 200, 100), 10.0, QVector2D(3, 4));
        auto borderless = f.node->shadowedMaterial();
        QVERIFY(!dynamic_cast<ShadowedBorderRectangleMaterial *>(borderless));
        // material() is what a renderer draws with, so it has to be the same object that the
        // setters fill.
        QCOMPARE(f.node->material(), borderless);

        // Border values do not reach a borderless material.
        f.clear();
        f.node->setBorderWidth(3.0);
        f.node->setBorderColor(Qt::green);
        QVERIFY(!f.dirty(QSGNode::DirtyMaterial));

        f.clear();
        feed(f.node, true, QRectF(0, 0, 200, 100), 10.0, QVector2D(3, 4));
        QVERIFY(f.dirty(QSGNode::DirtyMaterial));
        auto border = dynamic_cast<ShadowedBorderRectangleMaterial *>(f.node->shadowedMaterial());
        QVERIFY(border);
        // Rectangle, size, radius and offset are the same as before the switch, so these checks
        // fail if the node skips unchanged values without filling the new material.
        QCOMPARE(border->aspect, QVector2D(2, 1));
        QCOMPARE(border->size, 0.2f);
        QCOMPARE(border->radius, QVector4D(0.2f, 0.2f, 0.2f, 0.2f));
        QCOMPARE(border->borderWidth, 0.04f);
        QCOMPARE(border->borderColor, QColor(Qt::blue));
        QCOMPARE(border->color, QColor(Qt::red));
        QCOMPARE(quadOf(f.node), QRectF(-30, -15, 260, 130));

        // Enabling twice keeps the material.
        f.node->setBorderEnabled(true);
        // Compared by address: a replacement with equal values would fail.
        QCOMPARE(f.node->shadowedMaterial(), border);

        feed(f.node, false, QRectF(0, 0, 200, 100));
        QVERIFY(!dynamic_cast<ShadowedBorderRectangleMaterial *>(f.node->shadowedMaterial()));
        // The rectangle did not change on the way back either, yet the new borderless material
        // needs its aspect.
        QCOMPARE(f.node->shadowedMaterial()->aspect, QVector2D(2, 1));
    }

    // A fresh material whose default aspect matches by chance must not keep the node's old one.
    void materialSwitchToSquare()
    {
        ShadowedRectangleNode node;
        feed(&node, false, QRectF(0, 0, 200, 100), 10.0);
        feed(&node, true, QRectF(0, 0, 100, 100), 10.0);
        // With the old aspect of (2, 1) the growth of 10 would be doubled sideways, giving a left
        // edge of -20 and a width of 140.
        QCOMPARE(quadOf(&node), QRectF(-10, -10, 120, 120));
    }

    void onlyChangesMarkDirty()
    {
        Fixture f(new ShadowedRectangleNode);
        // Sets the values that the calls below repeat; the two lists have to stay in step.
        feed(f.node, true, QRectF(0, 0, 200, 100), 10.0, QVector2D(3, 4));

        // The same values again: no material dirtiness.
        f.clear();
        f.node->setBorderEnabled(true);
        f.node->setRect(QRectF(0, 0, 200, 100));
        f.node->setSize(10.0);
        f.node->setRadius(QVector4D(10.0, 10.0, 10.0, 10.0));
        f.node->setOffset(QVector2D(3, 4));
        f.node->setColor(Qt::red);
        f.node->setShadowColor(Qt::black);
        f.node->setBorderWidth(4.0);
        f.node->setBorderColor(Qt::blue);
        QVERIFY(!f.dirty(QSGNode::DirtyMaterial));

        f.node->updateGeometry();
        // updateGeometry() reports the geometry as dirty even though no value has changed since
        // the last call.
        QVERIFY(f.dirty(QSGNode::DirtyGeometry));

        // The changes run one after another on the same node, so each must differ from what the
        // node holds by then. The last keeps the shorter side at 100, so the normalised values
        // stay and the aspect alone moves, from (2, 1) to (3, 1).
        const auto changes = std::vector<std::function<void()>>{
            [&] { f.node->setSize(11.0); },
            [&] { f.node->setRadius(QVector4D(10.0, 10.0, 10.0, 11.0)); },
            [&] { f.node->setOffset(QVector2D(3, 5)); },
            [&] { f.node->setColor(Qt::green); },
            [&] { f.node->setShadowColor(Qt::white); },
            [&] { f.node->setBorderWidth(5.0); },
            [&] { f.node->setBorderColor(Qt::yellow); },
            [&] { f.node->setRect(QRectF(0, 0, 300, 100)); },
        };
        for (const auto &change : changes) {
            // Without this, the dirty bit left by one change would pass for the next.
            f.clear();
            change();
            QVERIFY(f.dirty(QSGNode::DirtyMaterial));
        }
    }

    void compare()
    {
        ShadowedRectangleMaterial a;
        ShadowedRectangleMaterial b;
        QCOMPARE(a.compare(&b), 0);
        b.size = 0.2f;
        QVERIFY(a.compare(&b) != 0);

        ShadowedBorderRectangleMaterial c;
        ShadowedBorderRectangleMaterial d;
        QCOMPARE(c.compare(&d), 0);
        // The border colour exists only in the border material, so a comparison that stopped at
        // the base class would miss it.
        d.borderColor = Qt::red;
        QVERIFY(c.compare(&d) != 0);

        FakeTexture t1(false);
        FakeTexture t2(false);
        ShadowedTextureMaterial e;
        ShadowedTextureMaterial g;
        e.textureSource = &t1;
        g.textureSource = &t1;
        QCOMPARE(e.compare(&g), 0);
        g.textureSource = &t2;
        // Materials that differ only in texture are ordered by the texture's address. std::less
        // gives a total order even for unrelated pointers, which a plain < does not promise.
        const int expected = std::less<QSGTexture *>()(&t2, &t1) ? 1 : -1;
        QCOMPARE(e.compare(&g), expected);
        // Swapping the two must flip the sign, or sorting by compare() would be inconsistent.
        QCOMPARE(g.compare(&e), -expected);

        ShadowedBorderTextureMaterial h;
        ShadowedBorderTextureMaterial i;
        QCOMPARE(h.compare(&i), 0);
        i.textureSource = &t1;
        // One texture is null here and the other is not, which must count as a difference.
        QVERIFY(h.compare(&i) != 0);
    }

    // The scene graph keeps one shader per type identity, and the two shader types run
    // different programs.
    // The software back end's painted shadow is made once per size, corners and shadow: items
    // made anew each frame find it ready. Each painter paints the same pixels either way.
    void paintedShadowsAreShared_data()
    {
        QTest::addColumn<QSizeF>("size");
        QTest::addColumn<qreal>("radius");
        QTest::addColumn<qreal>("shadowSize");
        QTest::addColumn<QColor>("shadowColor");
        QTest::addColumn<bool>("shared");
        // This row repeats the shape called first in the test, and each row after it changes one
        // value. If that shape changes, the rows have to follow.
        QTest::newRow("the same shape") << QSizeF(40, 30) << 5.0 << 6.0 << QColor(0, 0, 0, 150) << true;
        QTest::newRow("another size") << QSizeF(41, 30) << 5.0 << 6.0 << QColor(0, 0, 0, 150) << false;
        QTest::newRow("other corners") << QSizeF(40, 30) << 4.0 << 6.0 << QColor(0, 0, 0, 150) << false;
        QTest::newRow("a larger shadow") << QSizeF(40, 30) << 5.0 << 7.0 << QColor(0, 0, 0, 150) << false;
        QTest::newRow("another colour") << QSizeF(40, 30) << 5.0 << 6.0 << QColor(0, 0, 255, 150) << false;
    }
    void paintedShadowsAreShared()
    {
        QFETCH(QSizeF, size);
        QFETCH(qreal, radius);
        QFETCH(qreal, shadowSize);
        QFETCH(QColor, shadowColor);
        QFETCH(bool, shared);
        const auto paint = [](ShadowedRectanglePainter &painter, const ShadowedRectangleShape &shape) {
            QImage image(80, 80, QImage::Format_ARGB32_Premultiplied);
            // A new QImage holds uninitialised memory, which would make the comparisons of whole
            // images meaningless.
            image.fill(Qt::transparent);
            QPainter p(&image);
            // Leaves room for the shadow to spill out above and to the left of the shape.
            p.translate(20, 20);
            painter.paint(&p, shape, 1.0);
            return image;
        };
        ShadowedRectangleShape first;
        first.size = QSizeF(40, 30);
        first.radius = QVector4D(5, 5, 5, 5);
        first.color = Qt::white;
        first.shadowSize = 6;
        first.shadowOffset = QPointF(1, 2);
        first.shadowColor = QColor(0, 0, 0, 150);
        ShadowedRectangleShape second = first;
        second.size = size;
        second.radius = QVector4D(radius, radius, radius, radius);
        second.shadowSize = shadowSize;
        second.shadowColor = shadowColor;

        // Two separate painters, so a shared image cannot come from state kept inside one of them.
        ShadowedRectanglePainter a;
        ShadowedRectanglePainter b;
        const QImage painted = paint(a, first);
        // Null images all have the cache key 0, so without this check two missing shadows would
        // pass as shared.
        QVERIFY(!a.shadowImage().isNull());
        const QImage other = paint(b, second);
        QVERIFY(!b.shadowImage().isNull());
        // Keys are equal when two QImages share their data. Images painted separately differ in
        // key even if their pixels match, so this tells reuse from repainting.
        QCOMPARE(a.shadowImage().cacheKey() == b.shadowImage().cacheKey(), shared);
        if (shared) {
            QCOMPARE(other, painted);
        } else {
            // What the second paints is its own shape's, as a painter that never saw the first paints it.
            QVERIFY(other != painted);
        }
    }

    void typeIdentities()
    {
        QSet<QSGMaterialType *> types;
        // The parameters only bind to the materials, so std::move() moves nothing and type() is
        // read from the objects set up below.
        const auto add = [&types](QSGMaterial &&standard, QSGMaterial &&lowPower) {
            types << standard.type() << lowPower.type();
        };
        ShadowedRectangleMaterial a, b;
        b.shaderType = ShaderType::LowPower;
        ShadowedBorderRectangleMaterial c, d;
        d.shaderType = ShaderType::LowPower;
        ShadowedTextureMaterial e, g;
        g.shaderType = ShaderType::LowPower;
        ShadowedBorderTextureMaterial h, i;
        i.shaderType = ShaderType::LowPower;
        add(std::move(a), std::move(b));
        add(std::move(c), std::move(d));
        add(std::move(e), std::move(g));
        add(std::move(h), std::move(i));
        // Four material classes times two shader types. Any two that shared an identity would
        // leave the set smaller.
        QCOMPARE(types.size(), 8);
    }

    void texturePreprocess_data()
    {
        QTest::addColumn<bool>("border");
        QTest::newRow("borderless") << false;
        QTest::newRow("border") << true;
    }
    void texturePreprocess()
    {
        QFETCH(bool, border);
        auto textureNode = new ShadowedTextureNode;
        // A renderer calls preprocess() only on nodes with this flag. The test calls it directly
        // and would not notice the flag missing otherwise.
        QVERIFY(textureNode->flags() & QSGNode::UsePreprocess);
        Fixture f(textureNode);
        feed(textureNode, border, QRectF(0, 0, 100, 100));
        // Asks the node for its material on each call. The static_cast relies on the borderless
        // material being the only other kind feed() selects.
        const auto current = [&]() -> QSGTexture * {
            if (auto material = dynamic_cast<ShadowedBorderTextureMaterial *>(textureNode->shadowedMaterial())) {
                return material->textureSource;
            }
            return static_cast<ShadowedTextureMaterial *>(textureNode->shadowedMaterial())->textureSource;
        };
        QCOMPARE(bool(dynamic_cast<ShadowedBorderTextureMaterial *>(textureNode->shadowedMaterial())), border);

        FakeTexture atlas(true);
        FakeTexture plain(false);
        auto provider = std::make_unique<FakeProvider>();
        provider->current = &atlas;

        f.clear();
        textureNode->setTextureSource(provider.get());
        QVERIFY(f.dirty(QSGNode::DirtyMaterial));
        textureNode->preprocess();
        // The programs sample 0 to 1, so an atlas texture arrives as its stand-alone copy.
        QCOMPARE(current(), atlas.removedFromAtlas());

        f.clear();
        provider->current = &plain;
        // Replacing current tells the node nothing; this signal is what makes it mark its material
        // dirty.
        Q_EMIT provider->textureChanged();
        QVERIFY(f.dirty(QSGNode::DirtyMaterial));
        textureNode->preprocess();
        QCOMPARE(current(), &plain);

        // A second provider replaces the first; the first no longer reaches the node.
        auto second = std::make_unique<FakeProvider>();
        textureNode->setTextureSource(second.get());
        f.clear();
        // The first provider is still alive and still holds plain, so only a dropped connection
        // keeps the node quiet.
        Q_EMIT provider->textureChanged();
        QVERIFY(!f.dirty(QSGNode::DirtyMaterial));
        textureNode->preprocess();
        // The second provider has no texture yet, and the one left from the first must not linger.
        QCOMPARE(current(), nullptr);

        // A provider that dies takes its texture along; the material must not keep it.
        second->current = &plain;
        // No signal was sent after current changed, so preprocess() has to ask the provider
        // afresh.
        textureNode->preprocess();
        QCOMPARE(current(), &plain);
        // Only the provider dies here while plain lives on, so the null below shows that the node
        // noticed the provider's end and did not call into it.
        second.reset();
        textureNode->preprocess();
        QCOMPARE(current(), nullptr);
    }
};

int main(int argc, char **argv)
{
    // Declared before the test object, so it exists before any test runs and is destroyed last.
    QGuiApplication app(argc, argv);
    TestShadowedNodes test;
    // The exit code is 0 when all tests pass.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_shadowednodes.moc"

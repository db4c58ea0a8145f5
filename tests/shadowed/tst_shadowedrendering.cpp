// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
// Renders shadowed rectangles in a real window and compares every pixel with the distance fields
// evaluated here on the CPU. One executable, one process per graphics back end.

#include <testpackage.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QOpenGLContext>
#include <QPainter>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickPaintedItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSGRendererInterface>
#include <QSignalSpy>
#include <QSurfaceFormat>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

namespace
{
// What a shadowed rectangle should look like, in window pixels.
struct Shape {
    QRectF rect{50, 40, 200, 100};
    // Corner radii as the item resolves them, before clamping.
    qreal topLeft = 0.0;
    qreal topRight = 0.0;
    qreal bottomLeft = 0.0;
    qreal bottomRight = 0.0;
    QColor fill = Qt::white;
    qreal border = 0.0;
    QColor borderColor = Qt::black;
    qreal shadow = 0.0;
    QPointF offset;
    QColor shadowColor = Qt::black;
    qreal opacity = 1.0;
    bool lowPower = false;
    // A texture whose left half is opaque in this colour and whose right half is transparent.
    QColor texture;

    Shape &radius(qreal r)
    {
        topLeft = topRight = bottomLeft = bottomRight = r;
        return *this;
    }
};

struct Rgba {
    double r = 0.0;
    double g = 0.0;
    double b = 0.0;
    double a = 0.0;
};

Rgba premultiplied(const QColor &c)
{
    return {c.redF() * c.alphaF(), c.greenF() * c.alphaF(), c.blueF() * c.alphaF(), c.alphaF()};
}

Rgba mix(const Rgba &x, const Rgba &y, double t)
{
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
}

double smoothstep(double edge0, double edge1, double x)
{
    const double t = std::clamp((x - edge0) / (edge1 - edge0), 0.0, 1.0);
    return t * t * (3.0 - 2.0 * t);
}

// Distance from p (relative to the centre) to a box of half size (hw, hh) with corner radius r.
double roundedBox(double px, double py, double hw, double hh, double r)
{
    const double qx = std::abs(px) - hw + r;
    const double qy = std::abs(py) - hh + r;
    return std::min(std::max(qx, qy), 0.0) + std::hypot(std::max(qx, 0.0), std::max(qy, 0.0)) - r;
}

double cornerOf(const Shape &s, double px, double py)
{
    if (px > 0.0) {
        return py > 0.0 ? s.bottomRight : s.topRight;
    }
    return py > 0.0 ? s.bottomLeft : s.topLeft;
}

// A radius as drawn: never more than half the shorter side, never negative.
double drawnRadius(double r, double shorter)
{
    return std::isnan(r) ? 0.0 : std::clamp(r, 0.0, shorter / 2.0);
}

enum class Region { Outside, Border, Fill, Edge };

// The expected colour of the pixel whose centre is (x, y), premultiplied, and whether the pixel
// lies on an antialiased edge, where it is not compared.
std::pair<Rgba, Region> expected(const Shape &s, double x, double y)
{
    const QRectF rect = s.rect;
    const double w = rect.width();
    const double h = rect.height();
    const double m = std::min(w, h);
    if (!(m > 0.0)) {
        return {{}, Region::Outside};
    }
    const double px = x - rect.center().x();
    const double py = y - rect.center().y();

    Rgba col;
    if (!s.lowPower && s.shadow > 0.0) {
        // The shadow in shader units: the shorter side spans 2 / (1 + size + 2 |offset|).
        const double size = 2.0 * s.shadow / m;
        const double scale = 1.0 / (1.0 + size + 2.0 * std::hypot(s.offset.x(), s.offset.y()) / m);
        const double qx = px - s.offset.x();
        const double qy = py - s.offset.y();
        const double r = drawnRadius(cornerOf(s, qx, qy), m) * 2.0 / m;
        const double shadowRadius = (r + size * 0.5 * (0.05 / std::max(r, 0.05))) * m / 2.0;
        const double distance = roundedBox(qx, qy, w / 2.0, h / 2.0, shadowRadius) * 2.0 * scale / m;
        col = mix(col, premultiplied(s.shadowColor), 1.0 - smoothstep(-size * 0.5, size * 0.5, distance));
    }

    const double r = drawnRadius(cornerOf(s, px, py), m);
    const double outer = roundedBox(px, py, w / 2.0, h / 2.0, r);
    const double border = std::max(s.border, 0.0);
    const double inner = outer + border;

    const double margin = 1.5;
    if (std::abs(outer) < margin || (border > 0.0 && std::abs(inner) < margin)) {
        return {{}, Region::Edge};
    }
    Region region = Region::Outside;
    if (inner < 0.0) {
        region = Region::Fill;
        col = premultiplied(s.fill);
        if (s.texture.isValid()) {
            const double textureX = (x - rect.x()) / w;
            if (std::abs(textureX - 0.5) * w < w / 20.0 + margin) {
                return {{}, Region::Edge};
            }
            if (textureX < 0.5) {
                col = premultiplied(s.texture);
            }
        }
    } else if (outer < 0.0) {
        region = Region::Border;
        col = premultiplied(s.borderColor);
    }
    col = {col.r * s.opacity, col.g * s.opacity, col.b * s.opacity, col.a * s.opacity};
    return {col, region};
}

// Compares every pixel of a grab of a black window with the model; returns what went wrong.
QString compare(const QImage &image, const Shape &shape)
{
    const int tolerance = 3;
    int fill = 0;
    int border = 0;
    int shadow = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const auto [colour, region] = expected(shape, x + 0.5, y + 0.5);
            if (region == Region::Edge) {
                continue;
            }
            // Over black, the premultiplied colour is what reaches the window.
            const QRgb pixel = image.pixel(x, y);
            const int er = qRound(colour.r * 255);
            const int eg = qRound(colour.g * 255);
            const int eb = qRound(colour.b * 255);
            if (std::abs(qRed(pixel) - er) > tolerance || std::abs(qGreen(pixel) - eg) > tolerance
                || std::abs(qBlue(pixel) - eb) > tolerance) {
                return QStringLiteral("pixel (%1, %2): got (%3, %4, %5), expected (%6, %7, %8)")
                    .arg(x).arg(y).arg(qRed(pixel)).arg(qGreen(pixel)).arg(qBlue(pixel)).arg(er).arg(eg).arg(eb);
            }
            fill += region == Region::Fill;
            border += region == Region::Border;
            shadow += region == Region::Outside && (er + eg + eb) > 24;
        }
    }
    // A comparison that saw nothing of a part proves nothing about it.
    const bool fillExpected = shape.rect.width() > 0 && shape.rect.height() > 0 && shape.fill.alpha() > 0
        && shape.border < std::min(shape.rect.width(), shape.rect.height()) / 2.0 - 2.0;
    if (fillExpected && fill < 100) {
        return QStringLiteral("only %1 fill pixels compared").arg(fill);
    }
    if (shape.border >= 1.0 && border < 50) {
        return QStringLiteral("only %1 border pixels compared").arg(border);
    }
    if (shape.shadow > 0.0 && !shape.lowPower && shape.shadowColor.alpha() > 0 && shadow < 50) {
        return QStringLiteral("only %1 shadow pixels compared").arg(shadow);
    }
    return QString();
}

enum class Backend { Desktop, Es, Software };

Backend requestedBackend()
{
    const QByteArray name = qgetenv("LUMORANA_TEST_GRAPHICS");
    if (name == "gles") {
        return Backend::Es;
    }
    return name == "software" ? Backend::Software : Backend::Desktop;
}

bool expectsFlag(const char *name)
{
    return qgetenv(name) == "1";
}
}

Q_DECLARE_METATYPE(Shape)

class TestShadowedRendering : public QObject
{
    Q_OBJECT

    LumoranaTest::PackageDir m_package;
    QQmlEngine m_engine;
    QTemporaryDir m_dir;
    QString m_texturePath;
    const Backend m_backend = requestedBackend();
    // Whether "Auto" items run the low-power programs in this process.
    const bool m_autoLowPower = expectsFlag("LUMORANA_TEST_EXPECT_LOWPOWER");
    const bool m_textureLowPower = expectsFlag("LUMORANA_TEST_EXPECT_TEXTURE_LOWPOWER");

    // One window for the whole process: every new window would compile every program again.
    std::unique_ptr<QQuickWindow> m_window;

    // Puts a scene of the given items into the window, for as long as the result lives.
    std::unique_ptr<QQuickItem> show(const QString &items, QString *error)
    {
        QQmlComponent component(&m_engine);
        component.setData(QStringLiteral("import QtQuick 2.15\nimport org.zeq.lumorana 2.12\n"
                                         "Item { width: 320; height: 200\n%1\n}")
                              .arg(items)
                              .toUtf8(),
                          QUrl::fromLocalFile(m_dir.path() + QStringLiteral("/scene.qml")));
        std::unique_ptr<QQuickItem> scene(qobject_cast<QQuickItem *>(component.create()));
        if (!scene) {
            *error = component.errorString();
            return nullptr;
        }
        scene->setParentItem(m_window->contentItem());
        return scene;
    }

    QImage grab() const
    {
        return m_window->grabWindow().convertToFormat(QImage::Format_RGB32);
    }

    static QString geometryOf(const Shape &shape)
    {
        return QStringLiteral("x: %1; y: %2; width: %3; height: %4")
            .arg(shape.rect.x()).arg(shape.rect.y()).arg(shape.rect.width()).arg(shape.rect.height());
    }

    QString textured(const QString &properties) const
    {
        return QStringLiteral("ShadowedTexture { objectName: \"item\"; x: 50; y: 40; width: 200; height: 100; color: \"#00ff00\"; "
                              "source: Image { id: image; objectName: \"image\"; visible: false; source: \"%1\" } %2 }")
            .arg(QUrl::fromLocalFile(m_texturePath).toString(), properties);
    }

    // Whether the programs that draw shadows run for an "Auto" item here.
    bool gpu() const
    {
        return m_backend != Backend::Software;
    }

    // The green fill with a red border that the texture-source cases draw where no texture shows.
    Shape framedFill() const
    {
        Shape shape;
        shape.fill = QColor(0, 255, 0);
        shape.radius(20);
        shape.border = 4;
        shape.borderColor = Qt::red;
        shape.lowPower = m_textureLowPower;
        return shape;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_package.isValid());
        QVERIFY(m_dir.isValid());
        m_engine.addImportPath(LumoranaTest::importPath());

        // A small image, so that it lands in the texture atlas.
        QImage image(40, 40, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter(&image).fillRect(0, 0, 20, 40, QColor(0, 0, 255));
        m_texturePath = m_dir.path() + QStringLiteral("/half.png");
        QVERIFY(image.save(m_texturePath));

        m_window = std::make_unique<QQuickWindow>();
        m_window->setColor(Qt::black);
        m_window->resize(320, 200);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));

        // The process runs on the back end it was started for, or every comparison is void.
        const auto api = m_window->rendererInterface()->graphicsApi();
        if (m_backend == Backend::Software) {
            QCOMPARE(api, QSGRendererInterface::Software);
        } else {
            QCOMPARE(api, QSGRendererInterface::OpenGL);
            auto context = static_cast<QOpenGLContext *>(
                m_window->rendererInterface()->getResource(m_window.get(), QSGRendererInterface::OpenGLContextResource));
            QVERIFY(context);
            QCOMPARE(context->isOpenGLES(), m_backend == Backend::Es);
        }
    }

    void init()
    {
#if QT_VERSION >= QT_VERSION_CHECK(6, 3, 0)
        // Qt 6 reports a material its renderer cannot use only with a warning, and draws on.
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
#endif
    }

    // Loading the module is enough: the programs are there before any item needs them.
    void shaderResources()
    {
        QQmlComponent component(&m_engine);
        component.setData("import QtQml 2.15\nimport org.zeq.lumorana 2.12\nQtObject {}", QUrl(QStringLiteral("load.qml")));
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        QStringList files{QStringLiteral("shadowedrectangle.vert")};
        for (const char *program : {"shadowedrectangle", "shadowedborderrectangle", "shadowedtexture", "shadowedbordertexture"}) {
            for (const char *variant : {"", "_lowpower"}) {
                files << QLatin1String(program) + QLatin1String(variant) + QStringLiteral(".frag");
            }
        }
#if QT_VERSION_MAJOR >= 6
        // Qt 6 takes the programs baked at build time.
        for (QString &file : files) {
            file += QStringLiteral(".qsb");
        }
#else
        // Qt 5 joins each program with a header and a distance-field library at run time.
        files << QStringLiteral("header_es.glsl") << QStringLiteral("header_desktop.glsl") << QStringLiteral("sdf.glsl")
              << QStringLiteral("sdf_lowpower.glsl");
#endif
        for (const QString &file : qAsConst(files)) {
            QFile resource(QStringLiteral(":/org/zeq/lumorana/shaders/") + file);
            QVERIFY2(resource.open(QIODevice::ReadOnly) && resource.size() > 0, qPrintable(file));
        }
    }

    void rectangle_data()
    {
        QTest::addColumn<QString>("properties");
        QTest::addColumn<Shape>("shape");
        QTest::addColumn<bool>("autoType");

        const QColor orange(255, 128, 0);
        Shape s;
        s.fill = orange;
        QTest::newRow("fill") << "color: \"#ff8000\"" << s << true;
        QTest::newRow("radius") << "color: \"#ff8000\"; radius: 20" << Shape(s).radius(20) << true;
        QTest::newRow("pill") << "color: \"#ff8000\"; radius: 50" << Shape(s).radius(50) << true;
        QTest::newRow("huge radius") << "color: \"#ff8000\"; radius: 1e9" << Shape(s).radius(50) << true;
        QTest::newRow("nan radius") << "color: \"#ff8000\"; radius: NaN" << s << true;
        QTest::newRow("negative radius") << "color: \"#ff8000\"; radius: -20" << s << true;
        {
            Shape t = s;
            t.topLeft = 30;
            QTest::newRow("one corner") << "color: \"#ff8000\"; corners.topLeftRadius: 30" << t << true;
            t = Shape(s).radius(10);
            t.bottomRight = 0;
            QTest::newRow("square corner") << "color: \"#ff8000\"; radius: 10; corners.bottomRightRadius: 0" << t << true;
            QTest::newRow("negative corner") << "color: \"#ff8000\"; radius: 12; corners.topRightRadius: -7" << Shape(s).radius(12) << true;
            t = s;
            t.topLeft = 40;
            t.topRight = 5;
            t.bottomLeft = 15;
            t.bottomRight = 25;
            QTest::newRow("four corners")
                << "color: \"#ff8000\"; corners { topLeftRadius: 40; topRightRadius: 5; bottomLeftRadius: 15; bottomRightRadius: 25 }" << t << true;
        }
        {
            Shape t = Shape(s).radius(20);
            t.rect = QRectF(100, 30, 80, 140);
            QTest::newRow("tall") << "color: \"#ff8000\"; radius: 20" << t << true;
            t = s;
            t.fill = QColor(255, 0, 0, 128);
            QTest::newRow("translucent fill") << "color: Qt.rgba(1, 0, 0, 128 / 255)" << t << true;
        }
        {
            Shape t = Shape(s).radius(20);
            t.border = 6;
            t.borderColor = QColor(0, 255, 0);
            QTest::newRow("border") << "color: \"#ff8000\"; radius: 20; border.width: 6; border.color: \"#00ff00\"" << t << true;
            t.border = 0;
            QTest::newRow("border width 0") << "color: \"#ff8000\"; radius: 20; border.width: 0; border.color: \"#00ff00\"" << t << true;
            QTest::newRow("negative border") << "color: \"#ff8000\"; radius: 20; border.width: -6; border.color: \"#00ff00\"" << t << true;
            t.border = 60;
            QTest::newRow("border wider than half") << "color: \"#ff8000\"; radius: 20; border.width: 60; border.color: \"#00ff00\"" << t << true;
        }
        {
            Shape t = Shape(s).radius(10);
            t.shadow = 12;
            t.offset = QPointF(5, 6);
            t.shadowColor = QColor(0, 0, 255, 128);
            const QString shadow = QStringLiteral("shadow { size: 12; xOffset: 5; yOffset: 6; color: Qt.rgba(0, 0, 1, 128 / 255) }");
            QTest::newRow("shadow") << "color: \"#ff8000\"; radius: 10; " + shadow << t << true;
            t.radius(0);
            t.shadow = 20;
            t.offset = QPointF();
            QTest::newRow("shadow of square corners") << "color: \"#ff8000\"; shadow { size: 20; color: Qt.rgba(0, 0, 1, 128 / 255) }" << t << true;
            t = Shape(s).radius(25);
            t.shadow = 8;
            t.offset = QPointF(-4, 3);
            t.shadowColor = QColor(255, 255, 255);
            t.border = 4;
            t.borderColor = QColor(0, 255, 0);
            QTest::newRow("shadow and border")
                << "color: \"#ff8000\"; radius: 25; border { width: 4; color: \"#00ff00\" } shadow { size: 8; xOffset: -4; yOffset: 3; color: \"white\" }"
                << t << true;
            t.lowPower = true;
            QTest::newRow("low quality")
                << "renderType: ShadowedRectangle.LowQuality; color: \"#ff8000\"; radius: 25; border { width: 4; color: \"#00ff00\" } "
                   "shadow { size: 8; xOffset: -4; yOffset: 3; color: \"white\" }"
                << t << false;
            t.lowPower = false;
            QTest::newRow("high quality")
                << "renderType: ShadowedRectangle.HighQuality; color: \"#ff8000\"; radius: 25; border { width: 4; color: \"#00ff00\" } "
                   "shadow { size: 8; xOffset: -4; yOffset: 3; color: \"white\" }"
                << t << false;
            t = s;
            QTest::newRow("negative shadow") << "color: \"#ff8000\"; shadow { size: -10; color: \"white\" }" << t << true;
        }
        {
            Shape t = Shape(s).radius(20);
            t.fill = Qt::white;
            t.border = 5;
            t.borderColor = QColor(0, 0, 255);
            t.opacity = 0.5;
            QTest::newRow("opacity") << "opacity: 0.5; radius: 20; border { width: 5; color: \"blue\" }" << t << true;
            t = s;
            t.rect.setWidth(0);
            QTest::newRow("zero width") << "color: \"#ff8000\"; radius: 10; shadow.size: 10; shadow.color: \"white\"" << t << true;
            t = s;
            t.rect.setHeight(-30);
            QTest::newRow("negative height") << "color: \"#ff8000\"; border.width: 3" << t << true;
        }
    }
    void rectangle()
    {
        QFETCH(QString, properties);
        QFETCH(Shape, shape);
        QFETCH(bool, autoType);
        if (autoType && m_autoLowPower) {
            shape.lowPower = true;
        }
        QString error;
        auto scene = show(QStringLiteral("ShadowedRectangle { %1; %2 }").arg(geometryOf(shape), properties), &error);
        QVERIFY2(scene, qPrintable(error));
        const QString mismatch = compare(grab(), shape);
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    }

    // The shader type belongs to the node, which lives as long as the item shows.
    void renderTypeFixedAtCreation()
    {
        if (!gpu() || m_autoLowPower) {
            QSKIP("Needs standard programs for Auto items");
        }
        QString error;
        auto scene = show(QStringLiteral("ShadowedRectangle { objectName: \"item\"; x: 50; y: 40; width: 200; height: 100; radius: 10; "
                                          "color: \"#ff8000\"; shadow { size: 12; color: \"white\" } }"),
                           &error);
        QVERIFY2(scene, qPrintable(error));
        Shape shape;
        shape.radius(10);
        shape.fill = QColor(255, 128, 0);
        shape.shadow = 12;
        shape.shadowColor = Qt::white;
        QCOMPARE(compare(grab(), shape), QString());

        auto item = scene->findChild<QQuickItem *>(QStringLiteral("item"));
        QVERIFY(item->setProperty("renderType", 2));
        QCOMPARE(compare(grab(), shape), QString());

        // A fresh node, in a new window, takes the new type.
        item->setParentItem(nullptr);
        m_window->grabWindow();
        item->setParentItem(scene.get());
        shape.lowPower = true;
        QCOMPARE(compare(grab(), shape), QString());
    }

    // A new size reaches the node through the scene graph's own geometry handling.
    void resize()
    {
        QString error;
        auto scene = show(QStringLiteral("ShadowedRectangle { objectName: \"item\"; x: 50; y: 40; width: 100; height: 50; radius: 30; "
                                          "color: \"#ff8000\"; border { width: 3; color: \"white\" } shadow { size: 6; color: \"blue\" } }"),
                           &error);
        QVERIFY2(scene, qPrintable(error));
        Shape shape;
        shape.rect = QRectF(50, 40, 100, 50);
        shape.radius(30);
        shape.fill = QColor(255, 128, 0);
        shape.border = 3;
        shape.borderColor = Qt::white;
        shape.shadow = 6;
        shape.shadowColor = Qt::blue;
        shape.lowPower = m_autoLowPower;
        QCOMPARE(compare(grab(), shape), QString());
        scene->findChild<QQuickItem *>(QStringLiteral("item"))->setSize(QSizeF(180, 120));
        shape.rect.setSize(QSizeF(180, 120));
        QCOMPARE(compare(grab(), shape), QString());
    }

    void texture_data()
    {
        QTest::addColumn<QString>("properties");
        QTest::addColumn<Shape>("shape");

        Shape s;
        s.fill = QColor(0, 255, 0);
        s.texture = QColor(0, 0, 255);
        s.radius(20);
        QTest::newRow("texture") << "radius: 20" << s;
        Shape t = s;
        t.border = 6;
        t.borderColor = QColor(255, 0, 0);
        QTest::newRow("texture in border") << "radius: 20; border { width: 6; color: \"red\" }" << t;
        t.shadow = 10;
        t.offset = QPointF(3, 4);
        t.shadowColor = Qt::white;
        QTest::newRow("texture with shadow") << "radius: 20; border { width: 6; color: \"red\" } shadow { size: 10; xOffset: 3; yOffset: 4; color: \"white\" }" << t;
        t.border = 0;
        QTest::newRow("texture with shadow, no border") << "radius: 20; shadow { size: 10; xOffset: 3; yOffset: 4; color: \"white\" }" << t;
    }
    void texture()
    {
        QFETCH(QString, properties);
        QFETCH(Shape, shape);
        if (!gpu()) {
            QSKIP("The painted fallback draws no texture");
        }
        shape.lowPower = m_textureLowPower;
        QString error;
        auto scene = show(textured(properties), &error);
        QVERIFY2(scene, qPrintable(error));
        auto image = scene->findChild<QQuickItem *>(QStringLiteral("image"));
        QVERIFY(image);
        QTRY_COMPARE(image->property("status").toInt(), 1);
        // The image had no parent item and was adopted.
        QCOMPARE(image->parentItem(), scene->findChild<QQuickItem *>(QStringLiteral("item")));
        QString mismatch;
        QTRY_VERIFY2((mismatch = compare(grab(), shape)).isEmpty(), qPrintable(mismatch));
    }

    // Whatever happens to the source, the item falls back to its fill, as a plain rectangle.
    void textureSourceChanges_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("no source") << "";
        QTest::newRow("cleared") << "null";
        QTest::newRow("not a texture provider") << "item";
        QTest::newRow("destroyed") << "destroy";
    }
    void textureSourceChanges()
    {
        QFETCH(QString, change);
        if (!gpu()) {
            QSKIP("The painted fallback draws no texture");
        }
        Shape shape = framedFill();
        const QString properties = QStringLiteral("radius: 20; border { width: 4; color: \"red\" }");
        QString error;
        auto scene = show(change.isEmpty()
                               ? QStringLiteral("ShadowedTexture { objectName: \"item\"; x: 50; y: 40; width: 200; height: 100; "
                                                "color: \"#00ff00\"; %1 }")
                                     .arg(properties)
                               : textured(properties),
                           &error);
        QVERIFY2(scene, qPrintable(error));
        auto item = scene->findChild<QQuickItem *>(QStringLiteral("item"));
        if (!change.isEmpty()) {
            auto image = scene->findChild<QQuickItem *>(QStringLiteral("image"));
            QTRY_COMPARE(image->property("status").toInt(), 1);
            Shape textured = shape;
            textured.texture = QColor(0, 0, 255);
            QString mismatch;
            QTRY_VERIFY2((mismatch = compare(grab(), textured)).isEmpty(), qPrintable(mismatch));
            if (change == QLatin1String("null")) {
                QVERIFY(item->setProperty("source", QVariant::fromValue<QQuickItem *>(nullptr)));
            } else if (change == QLatin1String("item")) {
                auto plain = new QQuickItem(item);
                QVERIFY(item->setProperty("source", QVariant::fromValue(plain)));
            } else {
                delete image;
                QCOMPARE(item->property("source").value<QQuickItem *>(), nullptr);
            }
        }
        QCOMPARE(compare(grab(), shape), QString());
        // And again, once the scene graph has settled on the new node.
        QCOMPARE(compare(grab(), shape), QString());
    }

    // A provider without a texture, for now or for good, leaves the fill alone: the programs then
    // sample a transparent texture, never whatever another item left bound.
    void textureProviderWithoutTexture_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("warning");
        QTest::newRow("image without a source") << "Image {}" << QString();
        QTest::newRow("image that cannot load") << "Image { source: \"missing.png\" }" << "Cannot open";
    }
    void textureProviderWithoutTexture()
    {
        QFETCH(QString, source);
        QFETCH(QString, warning);
        if (!gpu()) {
            QSKIP("The painted fallback draws no texture");
        }
        if (!warning.isEmpty()) {
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning));
        }
        // Drawn after an item with a texture, so that stale texture state would have something to show.
        QString error;
        auto scene = show(QStringLiteral("ShadowedTexture { x: 260; y: 40; width: 40; height: 40; source: Image { source: \"%2\" } }\n"
                                          "ShadowedTexture { x: 50; y: 40; width: 200; height: 100; color: \"#00ff00\"; radius: 20; "
                                          "border { width: 4; color: \"red\" } source: %1 }")
                              .arg(source, QUrl::fromLocalFile(m_texturePath).toString()),
                          &error);
        QVERIFY2(scene, qPrintable(error));
        Shape shape = framedFill();
        QString mismatch;
        QTRY_VERIFY2((mismatch = compare(grab().copy(0, 0, 255, 200), shape)).isEmpty(), qPrintable(mismatch));
        // The other item did get its texture: its left half is blue.
        QTRY_COMPARE(QColor(grab().pixel(270, 60)), QColor(0, 0, 255));
    }

    // On the software back end the item paints itself, straight into the window, with the picture
    // of the shaders; these cases are the ones where painting differs most from a GPU.
    void painted_data()
    {
        QTest::addColumn<QString>("properties");
        QTest::addColumn<Shape>("shape");

        Shape s;
        s.fill = QColor(255, 128, 0);
        Shape t = Shape(s).radius(15);
        t.border = 3.7;
        t.borderColor = QColor(0, 255, 0);
        QTest::newRow("fractional border") << "color: \"#ff8000\"; radius: 15; border { width: 3.7; color: \"#00ff00\" }" << t;
        t.border = 0.9;
        QTest::newRow("thin border") << "color: \"#ff8000\"; radius: 15; border { width: 0.9; color: \"#00ff00\" }" << t;
        t = Shape(s).radius(10);
        t.topLeft = 0;
        t.shadow = 10;
        t.shadowColor = Qt::white;
        QTest::newRow("shadow and a square corner")
            << "color: \"#ff8000\"; radius: 10; corners.topLeftRadius: 0; shadow { size: 10; color: \"white\" }" << t;
        t = Shape(s).radius(8);
        t.rect = QRectF(50, 40, 200, 30);
        t.shadow = 14;
        t.offset = QPointF(3, 5);
        t.shadowColor = QColor(0, 0, 255);
        QTest::newRow("long item, offset shadow")
            << "color: \"#ff8000\"; radius: 8; shadow { size: 14; xOffset: 3; yOffset: 5; color: \"blue\" }" << t;
        t = s;
        t.rect = QRectF(50, 40, 120.7, 60.6);
        QTest::newRow("fractional size") << "color: \"#ff8000\"" << t;
        t = s;
        t.fill = QColor(0, 255, 0);
        // A layered item provides a texture; without the programs the fill is drawn alone.
        QTest::newRow("texture not drawn") << "color: \"#00ff00\"; source: Rectangle { objectName: \"image\"; visible: false; color: \"blue\"; "
                                              "width: 40; height: 40; layer.enabled: true }" << t;
    }
    void painted()
    {
        QFETCH(QString, properties);
        QFETCH(Shape, shape);
        if (gpu()) {
            QSKIP("Needs the software back end");
        }
        const QString type = properties.contains(QLatin1String("source:")) ? QStringLiteral("ShadowedTexture") : QStringLiteral("ShadowedRectangle");
        QString error;
        auto scene = show(QStringLiteral("%1 { objectName: \"item\"; %2; %3 }").arg(type, geometryOf(shape), properties), &error);
        QVERIFY2(scene, qPrintable(error));
        auto item = scene->findChild<QQuickItem *>(QStringLiteral("item"));
        QVERIFY(item->property("softwareRendering").toBool());
        // The item draws by itself: no painted child holds a copy of its pixels.
        QVERIFY(item->findChildren<QQuickPaintedItem *>().isEmpty());
        QString mismatch;
        QTRY_VERIFY2((mismatch = compare(grab(), shape)).isEmpty(), qPrintable(mismatch));

        // A source declared inside the item goes with it.
        QPointer<QQuickItem> image = scene->findChild<QQuickItem *>(QStringLiteral("image"));
        scene.reset();
        QVERIFY(!image);
    }

    // Software drawing follows the item's size, colour, radius, border and shadow.
    void paintedFollows()
    {
        if (gpu()) {
            QSKIP("Needs the software back end");
        }
        QString error;
        auto scene = show(QStringLiteral("ShadowedRectangle { objectName: \"item\"; x: 50; y: 40; width: 100; height: 50; color: \"red\" }"), &error);
        QVERIFY2(scene, qPrintable(error));
        auto item = scene->findChild<QQuickItem *>(QStringLiteral("item"));
        item->setSize(QSizeF(200, 100));
        item->setProperty("color", QColor(255, 128, 0));
        item->setProperty("radius", 20);
        auto border = item->property("border").value<QObject *>();
        border->setProperty("width", 4);
        border->setProperty("color", QColor(0, 0, 255));
        auto shadow = item->property("shadow").value<QObject *>();
        shadow->setProperty("size", 9);
        shadow->setProperty("color", QColor(255, 255, 255));
        Shape shape;
        shape.radius(20);
        shape.fill = QColor(255, 128, 0);
        shape.border = 4;
        shape.borderColor = QColor(0, 0, 255);
        shape.shadow = 9;
        shape.shadowColor = Qt::white;
        QString mismatch;
        QTRY_VERIFY2((mismatch = compare(grab(), shape)).isEmpty(), qPrintable(mismatch));
    }

    // Asking for software on a GPU window takes effect at once, and going back does too; while
    // painted, the item still follows its properties.
    void renderTypeSwitches()
    {
        if (!gpu()) {
            QSKIP("Needs a GPU back end");
        }
        QString error;
        auto scene = show(QStringLiteral("ShadowedRectangle { objectName: \"item\"; x: 50; y: 40; width: 200; height: 100; radius: 10; "
                                          "renderType: ShadowedRectangle.HighQuality; color: \"#ff8000\"; corners.topLeftRadius: 0; "
                                          "shadow { size: 10; color: \"white\" } }"),
                           &error);
        QVERIFY2(scene, qPrintable(error));
        auto item = scene->findChild<QQuickItem *>(QStringLiteral("item"));
        QVERIFY(!item->property("softwareRendering").toBool());
        Shape shape;
        shape.radius(10);
        shape.topLeft = 0;
        shape.fill = QColor(255, 128, 0);
        shape.shadow = 10;
        shape.shadowColor = Qt::white;
        QCOMPARE(compare(grab(), shape), QString());

        QSignalSpy spy(item, SIGNAL(softwareRenderingChanged()));
        item->setProperty("renderType", 3);
        QVERIFY(item->property("softwareRendering").toBool());
        QCOMPARE(spy.count(), 1);
        QCOMPARE(item->findChildren<QQuickPaintedItem *>().size(), 1);
        QString mismatch;
        QTRY_VERIFY2((mismatch = compare(grab(), shape)).isEmpty(), qPrintable(mismatch));

        // Changes while painted reach the picture.
        item->setProperty("color", QColor(0, 255, 0));
        item->setProperty("radius", 20);
        shape.fill = QColor(0, 255, 0);
        shape.topRight = shape.bottomLeft = shape.bottomRight = 20;
        QTRY_VERIFY2((mismatch = compare(grab(), shape)).isEmpty(), qPrintable(mismatch));

        // Back to the programs: the painted child goes and the shadow is the shaders' again.
        item->setProperty("renderType", 1);
        QVERIFY(!item->property("softwareRendering").toBool());
        QCOMPARE(spy.count(), 2);
        QVERIFY(item->findChildren<QQuickPaintedItem *>().isEmpty());
        item->setProperty("color", QColor(255, 128, 0));
        shape.fill = QColor(255, 128, 0);
        QTRY_VERIFY2((mismatch = compare(grab(), shape)).isEmpty(), qPrintable(mismatch));
    }

    // Drawing without the programs costs memory in proportion to what is drawn, not to the item's
    // area; sizes no painter can handle are refused with a warning.
    void largeItemsStayBounded()
    {
        const auto residentBytes = []() {
            QFile statm(QStringLiteral("/proc/self/statm"));
            if (!statm.open(QIODevice::ReadOnly)) {
                return qint64(-1);
            }
            const QList<QByteArray> fields = statm.readAll().split(' ');
            return fields.size() > 1 ? fields.at(1).toLongLong() * 4096 : qint64(-1);
        };
        // On a GPU window the software render type goes through the painted child.
        const QString type = gpu() ? QStringLiteral("renderType: ShadowedRectangle.Software; ") : QString();
        grab();
        const qint64 before = residentBytes();
        QVERIFY(before > 0);
        QString error;
        auto scene = show(QStringLiteral("ShadowedRectangle { objectName: \"item\"; x: 10; y: 10; width: 4000; height: 20000; radius: 12; "
                                          "%1color: \"#ff8000\"; shadow { size: 10; color: \"white\" } }").arg(type),
                           &error);
        QVERIFY2(scene, qPrintable(error));
        const QImage image = grab();
        const qint64 growth = residentBytes() - before;
        // A buffer of the whole item would be 4000 x 20000 x 4 bytes, 320 MB.
        QVERIFY2(growth < 100 * 1024 * 1024, qPrintable(QStringLiteral("grew by %1 MB").arg(growth / (1024 * 1024))));
        QCOMPARE(QColor(image.pixel(160, 100)), QColor(255, 128, 0));

        scene.reset();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("too large to paint in software")));
        scene = show(QStringLiteral("ShadowedRectangle { x: 10; y: 10; width: 1e9; height: 100; %1color: \"#ff8000\" }").arg(type), &error);
        QVERIFY2(scene, qPrintable(error));
        QCOMPARE(QColor(grab().pixel(160, 50)), QColor(Qt::black));
    }

    // The low-power switch, as each process saw it: Auto items follow it, HighQuality ones never
    // do, and textures take any value as on.
    // The two programs differ only in their edge: the standard one blends across the outline, the
    // low-power one ramps linearly wholly outside it, so its last pixel inside is solid.
    void edgeRamp_data()
    {
        QTest::addColumn<QString>("renderType");
        QTest::addColumn<bool>("lowPower");
        QTest::newRow("standard") << QStringLiteral("HighQuality") << false;
        QTest::newRow("low power") << QStringLiteral("LowQuality") << true;
    }
    void edgeRamp()
    {
        QFETCH(QString, renderType);
        QFETCH(bool, lowPower);
        if (!gpu()) {
            QSKIP("Needs a GPU back end");
        }
        QString error;
        auto scene = show(QStringLiteral("ShadowedRectangle { renderType: ShadowedRectangle.%1; x: 40; y: 40; width: 100; height: 60; "
                                          "color: \"white\" }").arg(renderType),
                           &error);
        QVERIFY2(scene, qPrintable(error));
        const QImage image = grab();
        const int inside = qRed(image.pixel(139, 70));
        if (lowPower) {
            QCOMPARE(inside, 255);
        } else {
            QVERIFY2(inside > 225 && inside < 255, qPrintable(QString::number(inside)));
        }
    }

    void lowPowerSwitch()
    {
        if (!gpu()) {
            QSKIP("Needs a GPU back end");
        }
        const QString shadow = QStringLiteral("radius: 10; color: \"#ff8000\"; shadow { size: 12; color: \"white\" }");
        QString error;
        auto scene = show(QStringLiteral("ShadowedRectangle { objectName: \"auto\"; x: 10; y: 10; width: 120; height: 60; %1 }\n"
                                          "ShadowedRectangle { objectName: \"high\"; renderType: ShadowedRectangle.HighQuality; x: 170; y: 10; width: 120; height: 60; %1 }\n"
                                          "ShadowedTexture { objectName: \"texture\"; x: 10; y: 110; width: 120; height: 60; %1 }\n"
                                          "ShadowedTexture { renderType: ShadowedRectangle.LowQuality; x: 170; y: 110; width: 120; height: 60; %1 }")
                               .arg(shadow),
                           &error);
        QVERIFY2(scene, qPrintable(error));
        const QImage image = grab();
        const auto region = [&image](int x, int y) {
            return image.copy(x - 30, y - 30, 180, 120);
        };
        Shape shape;
        shape.rect = QRectF(30, 30, 120, 60);
        shape.radius(10);
        shape.fill = QColor(255, 128, 0);
        shape.shadow = 12;
        shape.shadowColor = Qt::white;
        shape.lowPower = m_autoLowPower;
        QCOMPARE(compare(region(10, 10), shape), QString());
        shape.lowPower = false;
        QCOMPARE(compare(region(170, 10), shape), QString());
        shape.lowPower = m_textureLowPower;
        QCOMPARE(compare(region(10, 110), shape), QString());
        // Textures follow the switch alone, whatever their render type says.
        QCOMPARE(compare(region(170, 110), shape), QString());
    }
};


int main(int argc, char **argv)
{
    // The surface format must be in place before the application object exists.
    if (requestedBackend() == Backend::Es) {
        QSurfaceFormat format;
        format.setRenderableType(QSurfaceFormat::OpenGLES);
        format.setVersion(2, 0);
        QSurfaceFormat::setDefaultFormat(format);
    }
    QGuiApplication app(argc, argv);
    TestShadowedRendering test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_shadowedrendering.moc"

#include <httpserver.h>
#include <messagecatcher.h>
#include <testpackage.h>

#include <QBuffer>
#include <QIcon>
#include <QPainter>
#include <QQmlEngine>
#include <QQuickAsyncImageProvider>
#include <QQuickImageProvider>
#include <QQuickItem>
#include <QQmlComponent>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>
#include <QTimer>

namespace
{
QImage solid(const QSize &size, const QColor &color)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(color);
    return image;
}

QByteArray png(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

class ColorProvider : public QQuickImageProvider
{
public:
    explicit ColorProvider(ImageType type)
        : QQuickImageProvider(type)
    {
    }
    QImage requestImage(const QString &id, QSize *, const QSize &) override
    {
        return id == QLatin1String("none") ? QImage() : solid({16, 16}, QColor(id));
    }
    QPixmap requestPixmap(const QString &id, QSize *, const QSize &) override
    {
        return id == QLatin1String("none") ? QPixmap() : QPixmap::fromImage(solid({16, 16}, QColor(id)));
    }
    QQuickTextureFactory *requestTexture(const QString &id, QSize *, const QSize &) override
    {
        return id == QLatin1String("none") ? nullptr : QQuickTextureFactory::textureFactoryForImage(solid({16, 16}, QColor(id)));
    }
};

class DelayedResponse : public QQuickImageResponse
{
public:
    explicit DelayedResponse(const QString &id)
        : m_id(id)
    {
        QTimer::singleShot(20, this, [this]() { Q_EMIT finished(); });
    }
    QQuickTextureFactory *textureFactory() const override
    {
        return m_id == QLatin1String("none") ? nullptr : QQuickTextureFactory::textureFactoryForImage(solid({16, 16}, QColor(m_id)));
    }
    QString errorString() const override
    {
        return m_id == QLatin1String("error") ? QStringLiteral("failed") : QString();
    }

private:
    QString m_id;
};

class AsyncProvider : public QQuickAsyncImageProvider
{
public:
    QQuickImageResponse *requestImageResponse(const QString &id, const QSize &) override
    {
        return new DelayedResponse(id);
    }
};
}

// A white window holding one Icon whose theme colours are fixed, so that the tint is known.
struct Scene {
    QQmlEngine engine;
    QQuickWindow window;
    std::unique_ptr<QObject> root;
    QQuickItem *icon = nullptr;
    QString errors;
};

class TestIcon : public QObject
{
    Q_OBJECT

    LumoranaTest::PackageDir m_package;
    LumoranaTest::HttpServer m_server;
    QTemporaryDir m_files;

    std::unique_ptr<Scene> makeScene(const QSize &size = {32, 32}, const QByteArray &extra = {})
    {
        auto scene = std::make_unique<Scene>();
        scene->engine.addImportPath(LumoranaTest::importPath());
        scene->engine.addImageProvider(QStringLiteral("image"), new ColorProvider(QQmlImageProviderBase::Image));
        scene->engine.addImageProvider(QStringLiteral("pixmap"), new ColorProvider(QQmlImageProviderBase::Pixmap));
        scene->engine.addImageProvider(QStringLiteral("texture"), new ColorProvider(QQmlImageProviderBase::Texture));
        scene->engine.addImageProvider(QStringLiteral("async"), new AsyncProvider);
        QQmlComponent component(&scene->engine);
        component.setData(QByteArray("import QtQuick 2.15\nimport org.zeq.lumorana 2.20 as Lumo\n"
                                     "Item { width: 100; height: 100\n"
                                     "  Lumo.Icon { objectName: \"icon\"; x: 10; y: 10; width: ")
                              + QByteArray::number(size.width()) + "; height: " + QByteArray::number(size.height())
                              + "\n    Lumo.Theme.textColor: \"#ff0000\"; Lumo.Theme.highlightedTextColor: \"#00ff00\"\n" + extra
                              + "  }\n}\n",
                          QUrl(QStringLiteral("icon.qml")));
        scene->root.reset(component.create());
        if (!scene->root) {
            scene->errors = component.errorString();
            return scene;
        }
        auto rootItem = qobject_cast<QQuickItem *>(scene->root.get());
        rootItem->setParentItem(scene->window.contentItem());
        scene->window.setColor(Qt::white);
        scene->window.resize(100, 100);
        scene->window.show();
        scene->icon = rootItem->findChild<QQuickItem *>(QStringLiteral("icon"));
        if (!QTest::qWaitForWindowExposed(&scene->window)) {
            scene->errors = QStringLiteral("window not exposed");
        }
        return scene;
    }

    // The icon's area of the window as drawn.
    static QImage grabIcon(Scene *scene)
    {
        // Let polish and the render pass run before reading back.
        QTest::qWait(50);
        const QImage frame = scene->window.grabWindow();
        const qreal ratio = scene->window.effectiveDevicePixelRatio();
        return frame.copy(QRect(QPoint(10, 10) * ratio, QSize(int(scene->icon->width()), int(scene->icon->height())) * ratio));
    }

    static bool isWhite(QRgb p)
    {
        return qRed(p) > 245 && qGreen(p) > 245 && qBlue(p) > 245;
    }

    static int status(Scene *scene)
    {
        return scene->icon->property("status").toInt();
    }

    enum { Null = 0, Ready, Loading, Error };

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_package.isValid());
        QVERIFY(m_files.isValid());
        // The module's own theme and a real installed one, selectable per test.
        QIcon::setThemeSearchPaths(QIcon::themeSearchPaths() << QStringLiteral(":/icons") << QStringLiteral("/usr/share/icons"));
        auto scene = makeScene();
        QVERIFY2(scene->root, qPrintable(scene->errors));

        // Answered at once: the redirect chains below would otherwise take seconds.
        m_server.setDelay(0);
        QVERIFY(m_server.start());
        const QByteArray good = png(solid({24, 24}, QColor(0, 0, 255)));
        m_server.setResponse("/good.png", {200, good, {}, false});
        m_server.setResponse("/broken.png", {200, "this is not an image", {}, false});
        m_server.setResponse("/missing.png", {404, "nothing here", {}, false});
        m_server.setResponse("/redirect", {302, {}, "/good.png", false});
        m_server.setResponse("/self", {302, {}, "/self", false});
        m_server.setResponse("/loop-a", {302, {}, "/loop-b", false});
        m_server.setResponse("/loop-b", {302, {}, "/loop-a", false});
        m_server.setResponse("/hold.png", {200, {}, {}, true});
        for (int i = 0; i < 30; ++i) {
            m_server.setResponse("/chain" + QByteArray::number(i), {302, {}, "/chain" + QByteArray::number(i + 1), false});
        }
        m_server.setResponse("/chain30", {200, good, {}, false});
        m_server.setResponse("/short0", {302, {}, "/short1", false});
        m_server.setResponse("/short1", {302, {}, "/short2", false});
        m_server.setResponse("/short2", {302, {}, "/good.png", false});
    }

    void symbolicNameTintsWithTheTheme_data()
    {
        QTest::addColumn<bool>("selected");
        QTest::addColumn<QString>("color");
        QTest::addColumn<QColor>("expected");
        QTest::newRow("text colour") << false << QString() << QColor(255, 0, 0);
        QTest::newRow("highlighted text colour when selected") << true << QString() << QColor(0, 255, 0);
        QTest::newRow("transparent colour counts as unset") << false << "transparent" << QColor(255, 0, 0);
        QTest::newRow("own colour") << false << "#0000ff" << QColor(0, 0, 255);
    }

    void symbolicNameTintsWithTheTheme()
    {
        QFETCH(bool, selected);
        QFETCH(QString, color);
        QFETCH(QColor, expected);
        QIcon::setThemeName(QStringLiteral("Adwaita"));
        QVERIFY(!QIcon::fromTheme(QStringLiteral("list-add-symbolic")).isNull());

        QByteArray extra = "    source: \"list-add-symbolic\"\n    selected: " + QByteArray(selected ? "true" : "false") + "\n";
        if (!color.isEmpty()) {
            extra += "    color: \"" + color.toUtf8() + "\"\n";
        }
        auto scene = makeScene({32, 32}, extra);
        QVERIFY2(scene->root, qPrintable(scene->errors));
        QVERIFY(scene->icon->property("isMask").toBool());
        QTRY_COMPARE(status(scene.get()), int(Ready));

        const QImage image = grabIcon(scene.get());
        int inked = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                if (isWhite(c.rgb())) {
                    continue;
                }
                // Blending the tint over white only brightens its other channels, evenly.
                ++inked;
                QCOMPARE(c.red() >= 250, expected.red() == 255);
                QCOMPARE(c.green() >= 250, expected.green() == 255);
                QCOMPARE(c.blue() >= 250, expected.blue() == 255);
            }
        }
        QVERIFY2(inked > 20, qPrintable(QString::number(inked)));
    }

    void validity_data()
    {
        QTest::addColumn<QByteArray>("source");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<int>("settledStatus");
        // QML's empty string arrives as a null string: nothing to show, and never an error.
        QTest::newRow("empty string never errors") << QByteArray("\"\"") << false << int(Ready);
        QTest::newRow("null") << QByteArray("null") << false << int(Ready);
        QTest::newRow("unknown name shows the fallback") << QByteArray("\"no-such-icon-anywhere\"") << true << int(Error);
        QTest::newRow("known name") << QByteArray("\"unknown\"") << true << int(Ready);
    }

    void validity()
    {
        QFETCH(QByteArray, source);
        QFETCH(bool, valid);
        QFETCH(int, settledStatus);
        QIcon::setThemeName(QStringLiteral("talvor-internal"));
        auto scene = makeScene({32, 32}, "    source: " + source + "\n");
        QVERIFY2(scene->root, qPrintable(scene->errors));
        QCOMPARE(scene->icon->property("valid").toBool(), valid);
        QTRY_COMPARE(status(scene.get()), settledStatus);
        QTest::qWait(50);
        QCOMPARE(status(scene.get()), settledStatus);
        if (settledStatus == Error) {
            // The fallback icon is drawn in the theme's text colour.
            const QImage image = grabIcon(scene.get());
            bool inked = false;
            for (int y = 0; y < image.height() && !inked; ++y) {
                for (int x = 0; x < image.width() && !inked; ++x) {
                    inked = !isWhite(image.pixel(x, y));
                }
            }
            QVERIFY(inked);
        }
    }

    void paths_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<int>("settledStatus");
        const QString file = m_files.filePath(QStringLiteral("green.png"));
        // A colourful image with a gradient: not monochrome, so it is drawn as it is.
        QImage image(32, 32, QImage::Format_ARGB32);
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x) {
                image.setPixelColor(x, y, QColor::fromHsv((x * 11) % 360, 200, 100 + y * 4));
            }
        }
        image.save(file);
        QTest::newRow("file url") << QUrl::fromLocalFile(file).toString() << int(Ready);
        QTest::newRow("plain path") << file << int(Ready);
        QTest::newRow("qrc url") << "qrc:/icons/talvor-internal/scalable/image-png.svg" << int(Ready);
        QTest::newRow("missing file") << m_files.filePath(QStringLiteral("missing.png")) << int(Error);
    }

    void paths()
    {
        QFETCH(QString, source);
        QFETCH(int, settledStatus);
        QIcon::setThemeName(QStringLiteral("talvor-internal"));
        auto scene = makeScene();
        QVERIFY2(scene->root, qPrintable(scene->errors));
        scene->icon->setProperty("source", source);
        QTRY_COMPARE(status(scene.get()), settledStatus);
    }

    void squareImageInWideItemIsCentred()
    {
        auto scene = makeScene({64, 32});
        QVERIFY2(scene->root, qPrintable(scene->errors));
        // Saturated colour: never taken for a monochrome icon.
        scene->icon->setProperty("source", solid({32, 32}, QColor(0, 0, 255)));
        QTRY_COMPARE(scene->icon->property("paintedWidth").toReal(), 32.0);
        QCOMPARE(scene->icon->property("paintedHeight").toReal(), 32.0);
        const QImage image = grabIcon(scene.get());
        const qreal r = scene->window.effectiveDevicePixelRatio();
        QVERIFY(isWhite(image.pixel(int(8 * r), int(16 * r))));
        QVERIFY(isWhite(image.pixel(int(56 * r), int(16 * r))));
        QCOMPARE(image.pixelColor(int(20 * r), int(16 * r)), QColor(0, 0, 255));
        QCOMPARE(image.pixelColor(int(44 * r), int(16 * r)), QColor(0, 0, 255));
    }

    void zeroSizeShowsNothing()
    {
        auto scene = makeScene({0, 0}, "    source: \"unknown\"\n");
        QVERIFY2(scene->root, qPrintable(scene->errors));
        QTest::qWait(50);
        const QImage frame = scene->window.grabWindow();
        for (int y = 0; y < frame.height(); y += 3) {
            for (int x = 0; x < frame.width(); x += 3) {
                QVERIFY(isWhite(frame.pixel(x, y)));
            }
        }
        // Growing it later draws it.
        scene->icon->setSize({16, 16});
        QTRY_COMPARE(status(scene.get()), int(Ready));
    }

    void providers_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<int>("settledStatus");
        QTest::addColumn<QColor>("centre");
        QTest::newRow("image") << "image://image/lime" << int(Ready) << QColor(0, 255, 0);
        QTest::newRow("pixmap") << "image://pixmap/lime" << int(Ready) << QColor(0, 255, 0);
        QTest::newRow("texture") << "image://texture/lime" << int(Ready) << QColor(0, 255, 0);
        QTest::newRow("texture without image") << "image://texture/none" << int(Error) << QColor();
        QTest::newRow("asynchronous") << "image://async/lime" << int(Ready) << QColor(0, 255, 0);
        QTest::newRow("asynchronous without image") << "image://async/none" << int(Error) << QColor();
        QTest::newRow("asynchronous error stays loading") << "image://async/error" << int(Loading) << QColor();
        QTest::newRow("unknown provider stays loading") << "image://nosuch/red" << int(Loading) << QColor(Qt::white);
    }

    void providers()
    {
        QFETCH(QString, source);
        QFETCH(int, settledStatus);
        QFETCH(QColor, centre);
        QIcon::setThemeName(QStringLiteral("talvor-internal"));
        auto scene = makeScene();
        QVERIFY2(scene->root, qPrintable(scene->errors));
        scene->icon->setProperty("source", source);
        QTRY_COMPARE(status(scene.get()), settledStatus);
        QTest::qWait(100);
        QCOMPARE(status(scene.get()), settledStatus);
        if (centre.isValid()) {
            const QImage image = grabIcon(scene.get());

            QCOMPARE(image.pixelColor(image.width() / 2, image.height() / 2), centre);
        }
    }

    void monochromeHeuristic_data()
    {
        QTest::addColumn<QImage>("image");
        QTest::addColumn<bool>("tinted");

        QImage glyph(16, 16, QImage::Format_ARGB32_Premultiplied);
        glyph.fill(Qt::transparent);
        {
            QPainter p(&glyph);
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(QPen(Qt::black, 2));
            p.drawEllipse(QRectF(2.5, 2.5, 11, 11)); // anti-aliased grey edges
        }
        QTest::newRow("black glyph with grey edges") << glyph << true;

        QImage photo(16, 16, QImage::Format_ARGB32);
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 16; ++x) {
                photo.setPixelColor(x, y, QColor::fromHsv((x * 23 + y * 7) % 360, 220, 80 + x * 10));
            }
        }
        QTest::newRow("colourful picture") << photo << false;

        QImage big(256, 256, QImage::Format_ARGB32_Premultiplied);
        big.fill(Qt::black);
        QTest::newRow("256 wide is never tinted") << big << false;
    }

    void monochromeHeuristic()
    {
        QFETCH(QImage, image);
        QFETCH(bool, tinted);
        auto scene = makeScene({16, 16});
        QVERIFY2(scene->root, qPrintable(scene->errors));
        scene->icon->setProperty("source", image);
        QTest::qWait(50);
        const QImage shown = grabIcon(scene.get());
        bool sawRed = false;
        bool sawOther = false;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                const QColor c = shown.pixelColor(x, y);
                if (isWhite(c.rgb())) {
                    continue;
                }
                if (c.red() >= 250 && std::abs(c.green() - c.blue()) <= 2) {
                    sawRed = true;
                } else {
                    sawOther = true;
                }
            }
        }
        QCOMPARE(sawRed && !sawOther, tinted);
    }

    void network_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("settledStatus");
        QTest::addColumn<QString>("warning");
        QTest::newRow("good png") << "/good.png" << int(Ready) << QString();
        QTest::newRow("broken body") << "/broken.png" << int(Error) << "received broken image";
        QTest::newRow("404") << "/missing.png" << int(Error) << "received broken image";
        QTest::newRow("redirect") << "/redirect" << int(Ready) << QString();
        QTest::newRow("redirect chain of 3") << "/short0" << int(Ready) << QString();
        QTest::newRow("redirect to itself") << "/self" << int(Error) << "redirect leads nowhere";
        QTest::newRow("redirect loop") << "/loop-a" << int(Error) << "too many redirects";
        QTest::newRow("chain beyond the limit") << "/chain0" << int(Error) << "too many redirects";
    }

    void network()
    {
        QFETCH(QString, path);
        QFETCH(int, settledStatus);
        QFETCH(QString, warning);
        QIcon::setThemeName(QStringLiteral("talvor-internal"));
        auto scene = makeScene();
        QVERIFY2(scene->root, qPrintable(scene->errors));
        LumoranaTest::MessageCatcher catcher;
        scene->icon->setProperty("source", m_server.url(path).toString());
        QCOMPARE(status(scene.get()), int(Loading));
        QTRY_COMPARE_WITH_TIMEOUT(status(scene.get()), settledStatus, 10000);
        if (warning.isEmpty()) {
            QVERIFY(catcher.warnings().isEmpty());
            const QImage image = grabIcon(scene.get());
            QCOMPARE(image.pixelColor(16, 16), QColor(0, 0, 255));
        } else {
            QTRY_COMPARE(catcher.warnings().size(), 1);
            QVERIFY2(catcher.warnings().constFirst().startsWith(warning), qPrintable(catcher.warnings().constFirst()));
        }
    }

    void destroyedWhileDownloading()
    {
        auto scene = makeScene();
        QVERIFY2(scene->root, qPrintable(scene->errors));
        const int before = m_server.requestCount(QStringLiteral("/hold.png"));
        scene->icon->setProperty("source", m_server.url(QStringLiteral("/hold.png")).toString());
        QTRY_COMPARE(m_server.requestCount(QStringLiteral("/hold.png")), before + 1);
        delete scene->icon;
        scene->icon = nullptr;
        // The aborted reply is cleaned up without touching the dead item.
        QTest::qWait(100);
        scene.reset();
        QTest::qWait(50);
    }

    void unexpectedSourceTypesKeepTheImage()
    {
        auto scene = makeScene();
        QVERIFY2(scene->root, qPrintable(scene->errors));
        scene->icon->setProperty("source", solid({32, 32}, QColor(0, 0, 255)));
        QTRY_COMPARE(grabIcon(scene.get()).pixelColor(16, 16), QColor(0, 0, 255));
        scene->icon->setProperty("source", QVariant::fromValue(QRect(1, 2, 3, 4)));
        QTest::qWait(50);
        QCOMPARE(grabIcon(scene.get()).pixelColor(16, 16), QColor(0, 0, 255));
        QCOMPARE(status(scene.get()), int(Loading));
    }
};

QTEST_MAIN(TestIcon)
#include "tst_icon.moc"

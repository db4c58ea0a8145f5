// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#include <httpserver.h>
#include <messagecatcher.h>
#include <testpackage.h>

#include <QBuffer>
#include <QIcon>
#include <QIconEngine>
#include <QPainter>
#include <QPalette>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickAsyncImageProvider>
#include <QQuickImageProvider>
#include <QQuickItem>
#include <QQmlComponent>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSemaphore>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QThreadPool>
#include <QTimer>

#include <atomic>
#include <memory>

namespace
{
// Tests an icon item by showing it in a real window and checking both the status it reports and
// the pixels it draws. Each test function builds its own Scene through makeScene, gives the icon a
// source, polls the status until it settles and often reads the drawn area back with grabIcon.
// Sources are theme names, files, in-memory images, QML image providers and downloads from local
// servers, mostly in plain colours so that a single pixel can tell which picture arrived.
// initTestCase has to run first, because it sets the theme search paths and registers the server
// answers that later rows name. Icon theme and palette are shared by the whole process, so tests
// that depend on them set them themselves.
QImage solid(const QSize &size, const QColor &color)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(color);
    return image;
}

// Encodes in memory, so that a server answer can carry a real picture. The buffer writes straight
// into bytes, which therefore has to be declared first and outlive it.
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
    // Here a null pointer stands for no image, whereas the two methods above return a null object.
    QQuickTextureFactory *requestTexture(const QString &id, QSize *, const QSize &) override
    {
        return id == QLatin1String("none") ? nullptr : QQuickTextureFactory::textureFactoryForImage(solid({16, 16}, QColor(id)));
    }
};

// Answers by itself shortly after it was requested. The id picks the outcome: "none" gives no
// texture and no error text, "error" gives an error text, and other ids are taken as colours. For
// "error" a texture factory still comes back, so the failure shows in errorString alone.
class DelayedResponse : public QQuickImageResponse
{
public:
    explicit DelayedResponse(const QString &id)
        : m_id(id)
    {
        // The delay gives the caller time to connect to finished() first. With this as the context
        // object, the timer does nothing if the response is deleted before it fires.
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

// A response that answers when the test says so, and counts the responses alive.
class HeldResponse : public QQuickImageResponse
{
public:
    // NoImage ends with a null texture and an empty error text, Failure with a null texture and
    // the text "failed". Tests can thus tell an empty answer from a reported error.
    enum Answer { Image, NoImage, Failure };

    explicit HeldResponse(const QString &id)
        : id(id)
    {
        ++alive;
    }
    ~HeldResponse() override
    {
        --alive;
    }
    // The outcome is stored before the signal goes out, because a receiver may read
    // textureFactory() and errorString() directly from its slot. The receiver may also get rid of
    // the response, so nothing touches it after the emit.
    void answer(Answer how)
    {
        m_answer = how;
        Q_EMIT finished();
    }
    QQuickTextureFactory *textureFactory() const override
    {
        return m_answer == Image ? QQuickTextureFactory::textureFactoryForImage(solid({16, 16}, QColor(id))) : nullptr;
    }
    QString errorString() const override
    {
        return m_answer == Failure ? QStringLiteral("failed") : QString();
    }
    // Only takes note of the request and does not finish. A cancelled response stays pending,
    // which lets a test deliver its answer late on purpose.
    void cancel() override
    {
        cancelled = true;
    }

    const QString id;
    bool cancelled = false;
    // Shared by all scenes of the run and never reset, so a test compares it with a value taken
    // beforehand.
    static int alive;

private:
    Answer m_answer = NoImage;
};
int HeldResponse::alive = 0;

// Hands out responses that wait for the test and keeps them in the order of the requests: index 0
// is the first one asked for. Entries are never removed, a deleted response just turns null, so
// the size of the list is also the number of requests made.
class HeldProvider : public QQuickAsyncImageProvider
{
public:
    QQuickImageResponse *requestImageResponse(const QString &id, const QSize &) override
    {
        auto response = new HeldResponse(id);
        responses.append(response);
        // Counted per id, so that a test can notice an icon asking twice for the same picture.
        ++requests[id];
        return response;
    }
    // Guarded: an answered response deletes itself.
    QList<QPointer<HeldResponse>> responses;
    QHash<QString, int> requests;
};
}

// A white window holding one Icon whose theme colours are fixed, so that the tint is known.
struct Scene {
    // Members are destroyed in reverse order, so the root item goes before the window that shows
    // it and the engine that created it. Keep the engine first.
    QQmlEngine engine;
    QQuickWindow window;
    std::unique_ptr<QObject> root;
    // Belongs to the item tree under root. It stays null when the component could not be created,
    // and a test that deletes the icon has to reset it.
    QQuickItem *icon = nullptr;
    // Says why root is null. It can also hold text while root is set, when the window was not
    // exposed in time.
    QString errors;
    // Owned by the engine, so it is valid for as long as the scene lives.
    HeldProvider *held = nullptr;
};

// A server on its own thread that sends a body without end, so it keeps sending while the
// test's own thread is busy; it counts what it handed to the socket.
class EndlessServer
{
public:
    // The thread is the last member, so the flag, counter, port and semaphore exist before serve()
    // can use them. The constructor returns only after serve() has released the semaphore, by
    // which time the port is known and url() can be called.
    EndlessServer()
        : m_thread(QThread::create([this] { serve(); }))
    {
        m_thread->start();
        m_ready.acquire();
    }
    // A QThread must not be destroyed while it runs, hence the wait. It is short, because the
    // loops in serve() block for at most 50 ms before they look at m_stop again.
    ~EndlessServer()
    {
        m_stop = true;
        m_thread->wait();
    }
    QUrl url() const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1/endless.png").arg(m_port));
    }
    qint64 sent() const
    {
        return m_sent;
    }

private:
    // Runs wholly on the server thread. Server and socket are created here because Qt sockets
    // belong to the thread that makes them, and the blocking waitFor calls drive them, as this
    // thread has no event loop. It serves a single connection and then ends.
    void serve()
    {
        QTcpServer server;
        server.listen(QHostAddress::LocalHost);
        m_port = server.serverPort();
        m_ready.release();
        // The work is in the condition: it wakes every 50 ms to see whether the test is over, so a
        // server nobody connects to can still be shut down.
        while (!m_stop && !server.waitForNewConnection(50)) {
        }
        // Null if the loop ended through m_stop. The server is the socket's parent, so the socket
        // has to be declared after it: it is then deleted first and not a second time by its
        // parent.
        std::unique_ptr<QTcpSocket> socket(server.nextPendingConnection());
        QByteArray request;
        // A request may arrive in pieces, so they are collected until the blank line that ends an
        // HTTP header.
        while (socket && !m_stop && !request.contains("\r\n\r\n") && socket->state() == QAbstractSocket::ConnectedState) {
            socket->waitForReadyRead(50);
            request += socket->readAll();
        }
        if (!socket || m_stop) {
            return;
        }
        // There is no Content-Length, so the body lasts until the connection closes and the client
        // cannot tell beforehand how large it gets.
        socket->write("HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nConnection: close\r\n\r\n");
        const QByteArray chunk(64 * 1024, 'x');
        while (!m_stop && socket->state() == QAbstractSocket::ConnectedState) {
            // Keeps the socket's own buffer from growing without limit. A chunk of 64 KiB is added
            // only while less than 256 KiB is waiting, so less than 320 KiB is ever queued, and
            // m_sent runs ahead of what was really written by no more than that.
            if (socket->bytesToWrite() < 4 * chunk.size()) {
                socket->write(chunk);
                m_sent += chunk.size();
            }
            // Without an event loop, this call is what moves queued data to the network.
            socket->waitForBytesWritten(50);
        }
    }

    std::atomic<bool> m_stop{false};
    std::atomic<qint64> m_sent{0};
    // Needs no atomic: it is written before m_ready is released and read after m_ready was
    // acquired.
    quint16 m_port = 0;
    QSemaphore m_ready;
    std::unique_ptr<QThread> m_thread;
};

// For each slot x that has an x_data slot, Qt Test runs x once per row added there. The members
// below serve the whole run, so request and byte counts of the server carry over from one test to
// the next.
class TestIcon : public QObject
{
    Q_OBJECT

    LumoranaTest::PackageDir m_package;
    LumoranaTest::HttpServer m_server;
    QTemporaryDir m_files;

    // Builds the window with one icon at (10, 10). The extra text goes inside the icon's braces
    // and must be whole lines of QML, such as "    source: null\n". If the component fails, the
    // scene comes back with a null root and the reason in errors, so callers check root before
    // they touch the icon.
    std::unique_ptr<Scene> makeScene(const QSize &size = {32, 32}, const QByteArray &extra = {})
    {
        auto scene = std::make_unique<Scene>();
        scene->engine.addImportPath(LumoranaTest::importPath());
        scene->engine.addImageProvider(QStringLiteral("image"), new ColorProvider(QQmlImageProviderBase::Image));
        scene->engine.addImageProvider(QStringLiteral("pixmap"), new ColorProvider(QQmlImageProviderBase::Pixmap));
        scene->engine.addImageProvider(QStringLiteral("texture"), new ColorProvider(QQmlImageProviderBase::Texture));
        scene->engine.addImageProvider(QStringLiteral("async"), new AsyncProvider);
        scene->held = new HeldProvider;
        scene->engine.addImageProvider(QStringLiteral("held"), scene->held);
        QQmlComponent component(&scene->engine);
        // Pure red as text colour and pure green as highlighted text colour cannot be mistaken for
        // each other, nor for the blue that the tests use for pictures and own colours.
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
        // Gives the item its place in the window's scene; without a parent item it would not be
        // drawn. Ownership stays with scene->root.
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
        // The grabbed frame is in device pixels, while item positions are logical. At a ratio of
        // 2, a 32x32 icon is cut out from (20, 20) with a size of 64x64.
        return frame.copy(QRect(QPoint(10, 10) * ratio, QSize(int(scene->icon->width()), int(scene->icon->height())) * ratio));
    }

    // Leaves some room for faint antialiased edges: (246, 250, 255) counts as background, but a
    // channel at 245 already counts as ink.
    static bool isWhite(QRgb p)
    {
        return qRed(p) > 245 && qGreen(p) > 245 && qBlue(p) > 245;
    }

    static int status(Scene *scene)
    {
        return scene->icon->property("status").toInt();
    }

    // The numbers the tests expect in the icon's status property. The casts to int elsewhere are
    // needed because Qt Test compares values of equal type.
    enum { Null = 0, Ready, Loading, Error };

private Q_SLOTS:
    // Runs before the other slots and before their data functions, some of which already ask the
    // server for its URLs. If a check in here fails, Qt Test does not run the tests that follow.
    void initTestCase()
    {
        QVERIFY(m_package.isValid());
        QVERIFY(m_files.isValid());
        // The module's own theme and a real installed one, selectable per test.
        QIcon::setThemeSearchPaths(QIcon::themeSearchPaths() << QStringLiteral(":/icons") << QStringLiteral("/usr/share/icons"));
        // A trial scene: if the module cannot be imported, this shows the component's error once,
        // up front.
        auto scene = makeScene();
        QVERIFY2(scene->root, qPrintable(scene->errors));

        // Answered at once: the redirect chains below would otherwise take seconds.
        m_server.setDelay(0);
        QVERIFY(m_server.start());
        // Blue is saturated, so the picture is not taken for a monochrome icon and has to show up
        // exactly as (0, 0, 255).
        const QByteArray good = png(solid({24, 24}, QColor(0, 0, 255)));
        // The first three values are the HTTP status, the body and the redirect target.
        m_server.setResponse("/good.png", {200, good, {}, false});
        m_server.setResponse("/broken.png", {200, "this is not an image", {}, false});
        m_server.setResponse("/missing.png", {404, "nothing here", {}, false});
        m_server.setResponse("/redirect", {302, {}, "/good.png", false});
        m_server.setResponse("/self", {302, {}, "/self", false});
        m_server.setResponse("/loop-a", {302, {}, "/loop-b", false});
        m_server.setResponse("/loop-b", {302, {}, "/loop-a", false});
        m_server.setResponse("/hold.png", {200, {}, {}, true});
        // /chain0 leads over 30 redirects to /chain30, which does hold a good picture. If the load
        // fails, the number of redirects is the reason and not a bad target.
        for (int i = 0; i < 30; ++i) {
            m_server.setResponse("/chain" + QByteArray::number(i), {302, {}, "/chain" + QByteArray::number(i + 1), false});
        }
        m_server.setResponse("/chain30", {200, good, {}, false});
        // Three redirects, /short0 to /short1 to /short2 to /good.png, which must still work.
        m_server.setResponse("/short0", {302, {}, "/short1", false});
        m_server.setResponse("/short1", {302, {}, "/short2", false});
        m_server.setResponse("/short2", {302, {}, "/good.png", false});
        using Delivery = LumoranaTest::HttpServer::Delivery;
        // Hostile answers: a body without end; a length far beyond any icon, half of which comes
        // before the server stalls; half a body, then the connection closes.
        m_server.setResponse("/endless.png", {200, {}, {}, false, Delivery::Endless});
        m_server.setResponse("/announced.png", {200, QByteArray(64 * 1024 * 1024, 'x'), {}, false, Delivery::Stall});
        m_server.setResponse("/short.png", {200, good, {}, false, Delivery::Short});
    }

    // Each expected colour has one channel at 255 and the others at 0, which is what the test
    // relies on to recognise the tint.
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

    // Checks every drawn pixel rather than a probe, as the shape of the glyph depends on the
    // installed theme.
    void symbolicNameTintsWithTheTheme()
    {
        QFETCH(bool, selected);
        QFETCH(QString, color);
        QFETCH(QColor, expected);
        QIcon::setThemeName(QStringLiteral("Adwaita"));
        // Needs the theme to be installed. Without this check, a missing theme would look like a
        // tinting failure further down.
        QVERIFY(!QIcon::fromTheme(QStringLiteral("list-add-symbolic")).isNull());

        QByteArray extra = "    source: \"list-add-symbolic\"\n    selected: " + QByteArray(selected ? "true" : "false") + "\n";
        // An empty column leaves the property out altogether, so that its default is tested.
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
                // Red at half coverage over white gives about (255, 127, 127): the tint's own
                // channel stays at 255 while the others drop. Pixels reaching this point have some
                // channel at 245 or less, so the limit of 250 keeps the two cases apart.
                QCOMPARE(c.red() >= 250, expected.red() == 255);
                QCOMPARE(c.green() >= 250, expected.green() == 255);
                QCOMPARE(c.blue() >= 250, expected.blue() == 255);
            }
        }
        // An empty grab would pass the loop without a single comparison, so a minimum of drawn
        // pixels is required.
        QVERIFY2(inked > 20, qPrintable(QString::number(inked)));
    }

    // The source column holds QML text including its quotes, because null has to be written
    // without them.
    void validity_data()
    {
        QTest::addColumn<QByteArray>("source");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<int>("settledStatus");
        // QML's empty string arrives as a null string: nothing to show, and never an error.
        QTest::newRow("empty string never errors") << QByteArray("\"\"") << false << int(Ready);
        QTest::newRow("null") << QByteArray("null") << false << int(Ready);
        // The icon counts as valid because there is something to show, while the status still
        // reports that the wanted name was not found.
        QTest::newRow("unknown name shows the fallback") << QByteArray("\"no-such-icon-anywhere\"") << true << int(Error);
        // "unknown" is here the literal name of an icon that the theme has.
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
        // Looks again after a pause, to catch a status that settles and then changes once more.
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

    // The missing file lies in the same temporary directory as the good one but is never written,
    // so just the file itself is absent.
    void paths_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<int>("settledStatus");
        const QString file = m_files.filePath(QStringLiteral("green.png"));
        // A colourful image with a gradient: not monochrome, so it is drawn as it is.
        QImage image(32, 32, QImage::Format_ARGB32);
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x) {
                // The hue runs from 0 to 341 across the columns and the brightness from 100 to 224
                // down the rows.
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
        // Set after creation, so this covers a change of source on a live item and not just its
        // initial value.
        scene->icon->setProperty("source", source);
        QTRY_COMPARE(status(scene.get()), settledStatus);
    }

    // Follows one pixel through normal, disabled, normal, a new palette and the original one. Each
    // step polls, since the repaint comes some time after the change.
    void repaintsForItsStateAndThePalette()
    {
        // The left half in the palette's window colour, the right half a gradient of many greys,
        // so that the icon is never taken for a monochrome one and tinted; disabled, all grey.
        struct PaletteEngine : QIconEngine {
            void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
            {
                // Goes through pixmap(), so the icon looks the same whichever of the two functions
                // is used to draw it.
                painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
            }
            QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State) override
            {
                QImage image(size, QImage::Format_ARGB32);
                for (int x = 0; x < size.width(); ++x) {
                    // The palette is read at every call, so a repaint after a palette change gives
                    // a different picture. At a width of 32 the right half runs from (128, 127,
                    // 128) at x = 16 to (248, 7, 128) at x = 31.
                    const QColor colour = mode == QIcon::Disabled ? QColor(128, 128, 128)
                        : x < size.width() / 2                    ? QGuiApplication::palette().color(QPalette::Window)
                                                                  : QColor(x * 8, 255 - x * 8, 128);
                    for (int y = 0; y < size.height(); ++y) {
                        image.setPixelColor(x, y, colour);
                    }
                }
                return QPixmap::fromImage(image);
            }
            QIconEngine *clone() const override
            {
                return new PaletteEngine;
            }
        };
        const QPalette original = QGuiApplication::palette();
        auto scene = makeScene({32, 32});
        QVERIFY2(scene->root, qPrintable(scene->errors));
        scene->icon->setProperty("source", QIcon(new PaletteEngine));
        // In the left half, which carries the palette colour, and well away from the border to the
        // gradient.
        const QPoint probe(8, 16);
        const QColor window = original.color(QPalette::Window);
        QTRY_COMPARE(grabIcon(scene.get()).pixelColor(probe), window);

        // Disabled through its parent, it is drawn in the disabled mode.
        auto root = qobject_cast<QQuickItem *>(scene->root.get());
        root->setEnabled(false);
        QTRY_COMPARE(grabIcon(scene.get()).pixelColor(probe), QColor(128, 128, 128));
        root->setEnabled(true);
        QTRY_COMPARE(grabIcon(scene.get()).pixelColor(probe), window);

        // A new palette draws it anew.
        QPalette other = original;
        // Chosen from the other end of the brightness range, so that it clearly differs from the
        // current colour on light and dark palettes alike.
        const QColor changed = window.lightness() > 128 ? QColor(40, 60, 80) : QColor(200, 220, 240);
        other.setColor(QPalette::Window, changed);
        QGuiApplication::setPalette(other);
        QTRY_COMPARE(grabIcon(scene.get()).pixelColor(probe), changed);
        // The palette belongs to the application, so it has to be put back for the tests that
        // follow.
        QGuiApplication::setPalette(original);
        QTRY_COMPARE(grabIcon(scene.get()).pixelColor(probe), window);
    }

    // A 32x32 picture in a 64x32 item should cover x from 16 to 47. The probes at 8 and 56 lie in
    // the empty margins, those at 20 and 44 inside the picture near its edges, so a stretched or
    // shifted picture fails.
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

    void zeroSizeShowsNothing_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<int>("settledStatus");
        QTest::newRow("theme name") << "unknown" << int(Ready);
        QTest::newRow("unknown name") << "no-such-icon-anywhere" << int(Error);
        QTest::newRow("download") << m_server.url(QStringLiteral("/good.png")).toString() << int(Ready);
    }

    // Has no size at first and gets one later, so the source must be resolved although there is
    // nothing to paint.
    void zeroSizeShowsNothing()
    {
        QFETCH(QString, source);
        QFETCH(int, settledStatus);
        QIcon::setThemeName(QStringLiteral("talvor-internal"));
        auto scene = makeScene({0, 0}, "    source: \"" + source.toUtf8() + "\"\n");
        QVERIFY2(scene->root, qPrintable(scene->errors));
        // Nothing to draw, yet the status tells how the source went.
        QTRY_COMPARE(status(scene.get()), settledStatus);
        QTest::qWait(50);
        const QImage frame = scene->window.grabWindow();
        // Every third pixel in each direction is enough to notice a stray drawing, even a small
        // one.
        for (int y = 0; y < frame.height(); y += 3) {
            for (int x = 0; x < frame.width(); x += 3) {
                QVERIFY(isWhite(frame.pixel(x, y)));
            }
        }
        // Growing it later draws it.
        scene->icon->setSize({16, 16});
        QTRY_COMPARE(status(scene.get()), settledStatus);
        // The pixel is the middle of the 16x16 icon. For the unknown name, the test does not ask
        // for a drawn pixel there.
        QTRY_VERIFY(!isWhite(grabIcon(scene.get()).pixel(8, 8)) || settledStatus == Error);
    }

    // An invalid colour in the last column means that no pixel is compared. "lime" is used because
    // it is pure (0, 255, 0), whereas the named colour "green" is darker.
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
        QTest::newRow("asynchronous error shows the fallback") << "image://async/error" << int(Error) << QColor();
        // White is the window's background, so this row also checks that nothing is drawn in the
        // meantime.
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
        // Well beyond the 20 ms after which DelayedResponse answers, so a late change of status
        // would be seen by the next check.
        QTest::qWait(100);
        QCOMPARE(status(scene.get()), settledStatus);
        if (centre.isValid()) {
            const QImage image = grabIcon(scene.get());

            QCOMPARE(image.pixelColor(image.width() / 2, image.height() / 2), centre);
        }
    }

    // Three pictures for the decision whether an image is a glyph to be tinted: by its greys, by
    // its colours and by its size.
    void monochromeHeuristic_data()
    {
        QTest::addColumn<QImage>("image");
        QTest::addColumn<bool>("tinted");

        QImage glyph(16, 16, QImage::Format_ARGB32_Premultiplied);
        glyph.fill(Qt::transparent);
        {
            // The painter lives in its own block so that painting has ended before the image is
            // copied into the row.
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

        // Plain black would pass as monochrome by its colours, so what keeps it from being tinted
        // is its size.
        QImage big(256, 256, QImage::Format_ARGB32_Premultiplied);
        big.fill(Qt::black);
        QTest::newRow("256 wide is never tinted") << big << false;
    }

    // Tells from the drawn pixels alone whether the picture was tinted with the theme's red text
    // colour.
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
                // Red over white lowers green and blue alike, for example to (255, 127, 127), and
                // the tolerance of 2 allows for rounding. An untinted grey such as (127, 127, 127)
                // fails on its red channel.
                if (c.red() >= 250 && std::abs(c.green() - c.blue()) <= 2) {
                    sawRed = true;
                } else {
                    sawOther = true;
                }
            }
        }
        // Tinted means that some red was drawn and no other ink at all.
        QCOMPARE(sawRed && !sawOther, tinted);
    }

    // The warning column holds the start of the one message expected, and an empty string means
    // that there must be none. The last column tells whether the client is expected to drop the
    // connection before the body has ended.
    void network_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("settledStatus");
        QTest::addColumn<QString>("warning");
        QTest::addColumn<bool>("abandoned");
        QTest::newRow("good png") << "/good.png" << int(Ready) << QString() << false;
        QTest::newRow("broken body") << "/broken.png" << int(Error) << "received broken image" << false;
        QTest::newRow("404") << "/missing.png" << int(Error) << "received broken image" << false;
        QTest::newRow("short body") << "/short.png" << int(Error) << "received broken image" << false;
        QTest::newRow("redirect") << "/redirect" << int(Ready) << QString() << false;
        QTest::newRow("redirect chain of 3") << "/short0" << int(Ready) << QString() << false;
        QTest::newRow("redirect to itself") << "/self" << int(Error) << "redirect leads nowhere" << false;
        QTest::newRow("redirect loop") << "/loop-a" << int(Error) << "too many redirects" << false;
        QTest::newRow("chain beyond the limit") << "/chain0" << int(Error) << "too many redirects" << false;
        // Abandoned as it arrives, long before the memory runs out.
        QTest::newRow("endless body") << "/endless.png" << int(Error) << "download too large" << true;
        QTest::newRow("announced length beyond the limit") << "/announced.png" << int(Error) << "download too large" << true;
    }

    void network()
    {
        QFETCH(QString, path);
        QFETCH(int, settledStatus);
        QFETCH(QString, warning);
        QFETCH(bool, abandoned);
        QIcon::setThemeName(QStringLiteral("talvor-internal"));
        auto scene = makeScene();
        QVERIFY2(scene->root, qPrintable(scene->errors));
        // The server counts over the whole run, so the test works with differences.
        const int abandonedBefore = m_server.abandonedCount(path);
        const qint64 sentBefore = m_server.bytesSent(path);
        // In place before the source is set, so that no message of this download is missed.
        LumoranaTest::MessageCatcher catcher;
        scene->icon->setProperty("source", m_server.url(path).toString());
        // Holds directly after the assignment, before the event loop had a chance to deliver an
        // answer.
        QCOMPARE(status(scene.get()), int(Loading));
        QTRY_COMPARE_WITH_TIMEOUT(status(scene.get()), settledStatus, 10000);
        if (warning.isEmpty()) {
            QVERIFY(catcher.warnings().isEmpty());
            const QImage image = grabIcon(scene.get());
            QCOMPARE(image.pixelColor(16, 16), QColor(0, 0, 255));
        } else {
            // Exactly one message is expected: a failed download must not warn again when the icon
            // is repainted.
            QTRY_COMPARE(catcher.warnings().size(), 1);
            QVERIFY2(catcher.warnings().constFirst().startsWith(warning), qPrintable(catcher.warnings().constFirst()));
        }
        if (abandoned) {
            // Polled, because the server may notice the closed connection later than the icon
            // reports its error.
            QTRY_COMPARE(m_server.abandonedCount(path), abandonedBefore + 1);
            // An icon's worth of bytes and what the sockets held on the way: nowhere near the
            // gigabytes an endless body reaches within seconds.
            QVERIFY2(m_server.bytesSent(path) - sentBefore < 48 * 1024 * 1024, qPrintable(QString::number(m_server.bytesSent(path))));
        }
    }

    // Blocks the test's thread on purpose while data keeps coming in, so the limit has to hold
    // even when the icon cannot react. The sleep must not become a qWait, which would process
    // events and let the icon abort the download at once.
    void endlessBodyWhileTheMainThreadIsBusy()
    {
        // Declared before the scene, so the scene and its connection are gone by the time the
        // server thread is joined.
        EndlessServer server;
        auto scene = makeScene();
        QVERIFY2(scene->root, qPrintable(scene->errors));
        LumoranaTest::MessageCatcher catcher;
        scene->icon->setProperty("source", server.url().toString());
        // Waits until the body has begun, so that the pause which follows falls into the transfer.
        QTRY_VERIFY(server.sent() > 0);
        // The network thread goes on reading meanwhile; what it may take in stays bounded.
        QThread::msleep(200);
        QTRY_COMPARE_WITH_TIMEOUT(status(scene.get()), int(Error), 10000);
        QVERIFY2(server.sent() < 48 * 1024 * 1024, qPrintable(QString::number(server.sent())));
        QTRY_COMPARE(catcher.warnings().size(), 1);
        QVERIFY2(catcher.warnings().constFirst().startsWith(QLatin1String("download too large")),
                 qPrintable(catcher.warnings().constFirst()));
    }

    void failedLoadsAreRequestedOnce_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<int>("answer"); // for the held provider, -1 for downloads
        QTest::newRow("404") << m_server.url(QStringLiteral("/missing.png")).toString() << -1;
        QTest::newRow("short body") << m_server.url(QStringLiteral("/short.png")).toString() << -1;
        QTest::newRow("asynchronous answer without image") << "image://held/none" << int(HeldResponse::NoImage);
        QTest::newRow("asynchronous error") << "image://held/error" << int(HeldResponse::Failure);
    }

    void failedLoadsAreRequestedOnce()
    {
        // Without a fallback icon to show, a failure must still end the loading for good.
        QFETCH(QString, source);
        QFETCH(int, answer);
        QIcon::setThemeName(QStringLiteral("talvor-internal"));
        auto scene = makeScene({32, 32}, "    fallback: \"no-such-fallback-anywhere\"\n");
        QVERIFY2(scene->root, qPrintable(scene->errors));
        const QString path = QUrl(source).path();
        const int before = m_server.requestCount(path);
        const auto requests = [&]() {
            return answer < 0 ? m_server.requestCount(path) - before : scene->held->requests.value(path.mid(1));
        };
        LumoranaTest::MessageCatcher catcher;
        scene->icon->setProperty("source", source);
        QTRY_COMPARE(requests(), 1);
        // A held response never finishes by itself, so the test has to answer it; the server
        // answers the downloads.
        if (answer >= 0) {
            QTRY_COMPARE(scene->held->responses.size(), 1);
            scene->held->responses.constFirst()->answer(HeldResponse::Answer(answer));
        }
        QTRY_COMPARE(status(scene.get()), int(Error));
        // Repainted at other sizes, the icon keeps its verdict instead of asking again.
        scene->icon->setSize({24, 24});
        QTest::qWait(150);
        scene->icon->setSize({32, 32});
        QTest::qWait(150);
        // Both pauses gave a second request time to arrive, so a count of 1 shows that the failure
        // was remembered.
        QCOMPARE(requests(), 1);
        QCOMPARE(status(scene.get()), int(Error));
    }

    void lateAnswersOfReplacedSources_data()
    {
        QTest::addColumn<QString>("current");
        QTest::addColumn<QColor>("expected");
        QTest::newRow("another asynchronous source") << "image://held/lime" << QColor(0, 255, 0);
        QTest::newRow("a download that arrived first") << m_server.url(QStringLiteral("/good.png")).toString() << QColor(0, 0, 255);
    }

    // Leaves a first source unanswered, replaces it, lets the new one finish and then answers the
    // old one. The order matters: the old picture arrives when the new one is already on screen
    // and could overwrite it.
    void lateAnswersOfReplacedSources()
    {
        QFETCH(QString, current);
        QFETCH(QColor, expected);
        auto scene = makeScene();
        QVERIFY2(scene->root, qPrintable(scene->errors));
        scene->icon->setProperty("source", QStringLiteral("image://held/red"));
        QTRY_COMPARE(scene->held->responses.size(), 1);
        QPointer<HeldResponse> replaced = scene->held->responses.constFirst();
        scene->icon->setProperty("source", current);
        // Index 1 is the response for the new source, as the list follows the order of the
        // requests. A download needs no help from the test.
        if (current.startsWith(QLatin1String("image://"))) {
            QTRY_COMPARE(scene->held->responses.size(), 2);
            scene->held->responses.at(1)->answer(HeldResponse::Image);
        }
        QTRY_COMPARE(status(scene.get()), int(Ready));
        QTRY_COMPARE(grabIcon(scene.get()).pixelColor(16, 16), expected);

        // The replaced source answers last: it is deleted and never shown.
        const bool toldToCancel = replaced->cancelled;
        replaced->answer(HeldResponse::Image);
        QTRY_VERIFY(!replaced);
        const QImage image = grabIcon(scene.get());
        QCOMPARE(image.pixelColor(16, 16), expected);
        QCOMPARE(status(scene.get()), int(Ready));
        // It was told that nobody waits for it any more.
        QVERIFY(toldToCancel);
    }

    void responsesOutliveTheirIcons()
    {
        auto scene = makeScene();
        QVERIFY2(scene->root, qPrintable(scene->errors));
        // Taken before the source is set, so the test ends at the same number only if its own
        // response was deleted.
        const int aliveBefore = HeldResponse::alive;
        scene->icon->setProperty("source", QStringLiteral("image://held/teal"));
        QTRY_COMPARE(scene->held->responses.size(), 1);
        // Repaints while the answer is pending ask no second time.
        scene->icon->setSize({24, 24});
        QTest::qWait(100);
        QCOMPARE(scene->held->requests.value(QStringLiteral("teal")), 1);
        QCOMPARE(status(scene.get()), int(Loading));

        QPointer<HeldResponse> response = scene->held->responses.constFirst();
        delete scene->icon;
        // The scene's pointer would otherwise dangle. Deleting an object also removes it from its
        // parent, so the root does not delete it again later.
        scene->icon = nullptr;
        // No waiting here: the icon has to cancel while it is being destroyed.
        QVERIFY(response->cancelled);
        // The icon has gone; its answer is still cleaned up once it comes.
        response->answer(HeldResponse::Image);
        QTRY_VERIFY(!response);
        QCOMPARE(HeldResponse::alive, aliveBefore);
    }

    // There is no picture to compare at the end. The test passes if taking down first the icon and
    // then the whole scene in the middle of a download does not crash.
    void destroyedWhileDownloading()
    {
        auto scene = makeScene();
        QVERIFY2(scene->root, qPrintable(scene->errors));
        const int before = m_server.requestCount(QStringLiteral("/hold.png"));
        scene->icon->setProperty("source", m_server.url(QStringLiteral("/hold.png")).toString());
        // Makes sure that the request has reached the server, which holds back its answer, so the
        // download is really under way when the icon is deleted.
        QTRY_COMPARE(m_server.requestCount(QStringLiteral("/hold.png")), before + 1);
        delete scene->icon;
        scene->icon = nullptr;
        // The aborted reply is cleaned up without touching the dead item.
        QTest::qWait(100);
        // Takes the engine down as well, and the wait after it gives deferred deletions a chance
        // to run.
        scene.reset();
        QTest::qWait(50);
    }

    void unexpectedSourceTypesKeepTheImage()
    {
        auto scene = makeScene();
        QVERIFY2(scene->root, qPrintable(scene->errors));
        scene->icon->setProperty("source", solid({32, 32}, QColor(0, 0, 255)));
        QTRY_COMPARE(grabIcon(scene.get()).pixelColor(16, 16), QColor(0, 0, 255));
        // A rectangle is no usable source. The picture shown before has to stay, while the status
        // goes back to Loading.
        scene->icon->setProperty("source", QVariant::fromValue(QRect(1, 2, 3, 4)));
        QTest::qWait(50);
        QCOMPARE(grabIcon(scene.get()).pixelColor(16, 16), QColor(0, 0, 255));
        QCOMPARE(status(scene.get()), int(Loading));
    }
};

// Supplies main() with an application object, which windows and icon themes need. The include
// after it brings in the meta-object code, required because the class with Q_OBJECT is declared in
// a source file and not in a header.
QTEST_MAIN(TestIcon)
#include "tst_icon.moc"

// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#include "imagecolors.h"

#include <generatedimages.h>
#include <testpackage.h>

#include <platformtheme.h>

#include <QBuffer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QImageReader>
#include <QPainter>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>


namespace
{
struct Run {
    QRgb color;
    int count;
};

// An image whose columns repeat the runs from left to right: the sampling reads columns first,
// so the runs are also the order in which the clustering meets the colours.
QImage columns(const QVector<Run> &runs, int height = 1)
{
    int width = 0;
    for (const Run &run : runs) {
        width += run.count;
    }
    // Straight alpha keeps the channels of a faint pixel such as (255, 0, 0, 10) exact; a
    // premultiplied format would round them. A new QImage holds arbitrary bytes, but the loops
    // below write every pixel, as the width is the sum of the counts.
    QImage image(width, height, QImage::Format_ARGB32);
    int x = 0;
    for (const Run &run : runs) {
        // x runs on across the runs: {red, 10}, {blue, 10} fills columns 0 to 9 with red and 10 to
        // 19 with blue.
        for (int i = 0; i < run.count; ++i, ++x) {
            for (int y = 0; y < height; ++y) {
                image.setPixel(x, y, run.color);
            }
        }
    }
    return image;
}

// One expected palette entry, in the order the rows write it. The ratio is a share of the samples
// that may pass 1, since the clustering counts centroids as members too.
struct Entry {
    QColor color;
    double ratio;
    QColor contrast;
};
}
// Lets QVector<Entry> be a test data column. The macro specialises a Qt template, so it has to
// stand at global scope, between the two unnamed namespaces, and before the first use.
Q_DECLARE_METATYPE(Entry)

namespace
{
// Rounding of Qt's 16-bit HSL conversions against the reference computation: one step.
bool closeTo(const QColor &a, const QColor &b)
{
    // Validity and alpha must agree exactly; only red, green and blue may be one step apart, so
    // 107 passes for 108 but not for 109.
    return a.isValid() == b.isValid() && qAbs(a.red() - b.red()) <= 1 && qAbs(a.green() - b.green()) <= 1
        && qAbs(a.blue() - b.blue()) <= 1 && a.alpha() == b.alpha();
}

QByteArray describe(const QColor &c)
{
    return c.name(QColor::HexArgb).toLatin1() + (c.isValid() ? "" : " (invalid)");
}

// A macro, so that the return inside QVERIFY2 leaves the calling test and the failure names its
// line. The arguments are evaluated again for the message, so they should have no side effects.
#define COMPARE_COLOR(actual, expected)                                                                                \
    QVERIFY2(closeTo(actual, expected), describe(actual) + " != " + describe(expected))

const QColor white(Qt::white);
const QColor black(Qt::black);
// Pixel values as QRgb, to be written with setPixel() and compared with pixel() directly;
// QColor(red) turns one into a colour where an API needs it.
const QRgb red = qRgb(255, 0, 0);
const QRgb green = qRgb(0, 255, 0);
const QRgb blue = qRgb(0, 0, 255);
const QRgb yellow = qRgb(255, 255, 0);
const QRgb gray = qRgb(128, 128, 128);

// Passing true creates the attached theme if the object has none yet. The attached type must be
// registered, which initTestCase() takes care of.
Lumorana::PlatformTheme *themeOf(QObject *object)
{
    return qobject_cast<Lumorana::PlatformTheme *>(qmlAttachedPropertiesObject<Lumorana::PlatformTheme>(object, true));
}

QColor themeColor(ImageColors *colors, const char *role)
{
    return themeOf(colors)->property(role).value<QColor>();
}

// Repeats on the calling thread what the object does on the pool, with the object's own theme
// colours, so tests hold under whatever theme is active.
ImageData expectedFor(ImageColors *colors, const QImage &image)
{
    return ImageColors::computePalette(image, themeColor(colors, "backgroundColor"), themeColor(colors, "textColor"));
}

// Order counts: entries are compared position by position. Colours must be equal, while the ratios
// may differ by floating-point rounding.
bool samePalette(const QVariantList &a, const QVariantList &b)
{
    if (a.size() != b.size()) {
        return false;
    }
    for (int i = 0; i < a.size(); ++i) {
        const QVariantMap x = a.at(i).toMap();
        const QVariantMap y = b.at(i).toMap();
        if (x.value(QStringLiteral("color")) != y.value(QStringLiteral("color"))
            || x.value(QStringLiteral("contrastColor")) != y.value(QStringLiteral("contrastColor"))
            || !qFuzzyCompare(x.value(QStringLiteral("ratio")).toDouble(), y.value(QStringLiteral("ratio")).toDouble())) {
            return false;
        }
    }
    return true;
}

QString writeImage(const QTemporaryDir &dir, const QString &name, const QImage &image)
{
    const QString path = dir.filePath(name);
    return image.save(path) ? path : QString();
}
// A field of /proc/self/status in kilobytes, -1 where there is none.
qint64 statusKilobytes(const QByteArray &field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return -1;
    }
    // readAll() rather than a loop on atEnd(), because files under /proc report a size of 0.
    for (const QByteArray &line : status.readAll().split('\n')) {
        // The colon keeps a name from matching a longer one. "VmRSS:" followed by blanks and
        // "51200 kB" is trimmed, split at the space and read as 51200.
        if (line.startsWith(field + ':')) {
            return line.mid(field.size() + 1).trimmed().split(' ').first().toLongLong();
        }
    }
    return -1;
}

// Starts the peak resident size afresh from the current one; false where the kernel cannot.
bool resetPeakMemory()
{
    QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
    return clearRefs.open(QIODevice::WriteOnly) && clearRefs.write("5") == 1;
}
}

// Tests the extraction in two layers. computePalette(), adjustForTheme(), colorDistance() and
// readSourceImage() are called directly with fixed inputs; ImageColors objects get sources of
// several kinds, and signal spies follow what they announce and when. Many object results are
// compared with expectedFor(), so those tests rely on the direct ones for the numbers. Files go
// into the shared m_dir.
class TestImageColors : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private Q_SLOTS:
    // Runs before the other slots, because themeOf() works only after the module has been loaded.
    // Importing is enough, so the QML is an empty QtObject; the registration stays after this
    // local engine is gone.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // The module registers the attached theme that the fallbacks come from.
        QQmlEngine engine;
        engine.addImportPath(LumoranaTest::importPath());
        QQmlComponent component(&engine);
        component.setData("import QtQml 2.15\nimport org.zeq.lumorana 2.13\nQtObject {}", QUrl());
        QScopedPointer<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
    }

    // samples counts the pixels that enter the clustering. The ratios follow from it: four yellow
    // pixels plus the centroid give 5 / 4 = 1.25, and in the faint red row two samples plus the
    // centroid give 3 / 2 = 1.5. In the four colours row red has (40 + 1) / 100 = 0.41.
    void computePalette_data()
    {
        QTest::addColumn<QImage>("image");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<QColor>("text");
        QTest::addColumn<int>("samples");
        QTest::addColumn<QVector<Entry>>("palette");
        QTest::addColumn<QColor>("dominant");
        QTest::addColumn<QColor>("dominantContrast");
        QTest::addColumn<QColor>("highlight");
        QTest::addColumn<QColor>("average");
        QTest::addColumn<QColor>("closestToWhite");
        QTest::addColumn<QColor>("closestToBlack");

        // Two clusters; each refinement round keeps the centroid as a member, so 101 of 200.
        // Blue sorts first (chroma 133.8 against 104.6). Dominant and highlight are lightened
        // for a white background, the average too.
        const QImage halves = columns({{red, 10}, {blue, 10}}, 10);
        const QColor light(230, 230, 230);
        QTest::newRow("red and blue, light theme")
            << halves << white << black << 200
            << QVector<Entry>{{QColor(blue), 0.505, light}, {QColor(red), 0.505, light}} << QColor(107, 107, 255) << light
            << QColor(107, 107, 255) << QColor(219, 0, 219) << QColor(red) << QColor(blue);
        QTest::newRow("red and blue, dark theme")
            << halves << QColor(30, 30, 30) << QColor(230, 230, 230) << 200
            << QVector<Entry>{{QColor(blue), 0.505, light}, {QColor(red), 0.505, light}} << QColor(77, 77, 255) << light
            << QColor(77, 77, 255) << QColor(188, 0, 188) << QColor(red) << QColor(blue);

        // More than three clusters: each contrast is the centroid closest to the mirrored
        // inverse, pushed 20 away from the middle lightness when it is far from it.
        QTest::newRow("four colours")
            << columns({{red, 4}, {green, 3}, {blue, 2}, {yellow, 1}}, 10) << white << black << 100
            << QVector<Entry>{{QColor(red), 0.41, QColor(0, 216, 0)},
                              {QColor(green), 0.31, QColor(216, 0, 0)},
                              {QColor(blue), 0.21, QColor(yellow)},
                              {QColor(yellow), 0.11, QColor(blue)}}
            << QColor(red) << QColor(0, 216, 0) << QColor(107, 107, 255) << QColor(149, 120, 60) << QColor(yellow)
            << QColor(blue);

        // A light dominant colour gets the dark contrast.
        QTest::newRow("yellow") << columns({{yellow, 4}}) << white << black << 4
                                << QVector<Entry>{{QColor(yellow), 1.25, QColor(20, 20, 20)}} << QColor(yellow)
                                << QColor(20, 20, 20) << QColor(yellow) << QColor(yellow) << QColor(yellow) << QColor(yellow);

        // Gray never enters the clustering; a barely visible pixel counts with its colour.
        QTest::newRow("gray and faint red")
            << columns({{red, 1}, {gray, 2}, {qRgba(255, 0, 0, 10), 1}}) << white << black << 2
            << QVector<Entry>{{QColor(red), 1.5, light}} << QColor(red) << light << QColor(red) << QColor(red)
            << QColor(red) << QColor(red);

        // Two clusters end up near each other and merge; the merged centroid is their mean
        // weighted by share (0.14 and 1.14 here), not an extrapolation beyond the colour cube.
        QTest::newRow("merge")
            << columns({{qRgb(0, 65, 83), 1}, {qRgb(134, 51, 76), 1}, {qRgb(102, 106, 53), 1}, {qRgb(0, 121, 100), 1},
                        {qRgb(98, 61, 128), 1}, {qRgb(0, 65, 83), 1}, {qRgb(102, 106, 53), 1}, {qRgb(98, 61, 128), 1},
                        {qRgb(0, 65, 83), 1}, {qRgb(102, 106, 53), 1}})
            << white << black << 7 << QVector<Entry>{{QColor(80, 90, 85), 9.0 / 7, light}} << QColor(65, 131, 97) << light
            << QColor(65, 131, 97) << QColor(151, 114, 76) << QColor(80, 90, 85) << QColor(80, 90, 85);
    }
    void computePalette()
    {
        QFETCH(QImage, image);
        QFETCH(QColor, background);
        QFETCH(QColor, text);
        QFETCH(int, samples);
        QFETCH(QVector<Entry>, palette);

        const ImageData data = ImageColors::computePalette(image, background, text);
        QCOMPARE(data.samples.size(), samples);
        QCOMPARE(data.palette.size(), palette.size());
        for (int i = 0; i < palette.size(); ++i) {
            const QVariantMap entry = data.palette.at(i).toMap();
            // Colours may be off by one step from the HSL conversions, but the ratio is a quotient
            // of counts and must match to 1e-9.
            COMPARE_COLOR(entry.value(QStringLiteral("color")).value<QColor>(), palette.at(i).color);
            COMPARE_COLOR(entry.value(QStringLiteral("contrastColor")).value<QColor>(), palette.at(i).contrast);
            QVERIFY(qAbs(entry.value(QStringLiteral("ratio")).toDouble() - palette.at(i).ratio) < 1e-9);
        }
        QFETCH(QColor, dominant);
        QFETCH(QColor, dominantContrast);
        QFETCH(QColor, highlight);
        QFETCH(QColor, average);
        QFETCH(QColor, closestToWhite);
        QFETCH(QColor, closestToBlack);
        COMPARE_COLOR(data.dominant, dominant);
        COMPARE_COLOR(data.dominantContrast, dominantContrast);
        COMPARE_COLOR(data.highlight, highlight);
        COMPARE_COLOR(data.average, average);
        COMPARE_COLOR(data.closestToWhite, closestToWhite);
        COMPARE_COLOR(data.closestToBlack, closestToBlack);
    }

    void noPalette_data()
    {
        QTest::addColumn<QImage>("image");
        QImage transparent(16, 16, QImage::Format_ARGB32);
        transparent.fill(Qt::transparent);
        // Chroma 20 is the bar: (128, 118, 128) has about 8.
        QTest::newRow("null") << QImage();
        QTest::newRow("transparent") << transparent;
        QTest::newRow("gray") << columns({{gray, 4}, {qRgb(0, 0, 0), 4}, {qRgb(255, 255, 255), 4}}, 4);
        QTest::newRow("nearly gray") << columns({{qRgb(128, 118, 128), 8}}, 8);
        // Alpha 0 drops a pixel however strong its colour, while the alpha of 10 in
        // computePalette_data() still counts in full.
        QTest::newRow("invisible red") << columns({{qRgba(255, 0, 0, 0), 8}}, 8);
    }
    void noPalette()
    {
        QFETCH(QImage, image);
        const ImageData data = ImageColors::computePalette(image, white, black);
        QVERIFY(data.samples.isEmpty());
        QVERIFY(data.palette.isEmpty());
        // Without samples dominant is transparent, which is a valid colour, whereas average and
        // highlight stay invalid. Code that looks for a missing palette should therefore ask for
        // an empty palette, not for an invalid dominant.
        QCOMPARE(data.dominant, QColor(Qt::transparent));
        QVERIFY(!data.average.isValid());
        QVERIFY(!data.highlight.isValid());
    }

    void adjustForTheme_data()
    {
        QTest::addColumn<QColor>("color");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<QColor>("text");
        QTest::addColumn<QColor>("expected");
        QTest::newRow("legible already") << QColor(0, 150, 0) << white << black << QColor(0, 150, 0);
        // HSV saturation 0.11 is raised to 0.5.
        QTest::newRow("pale") << QColor(200, 180, 180) << white << black << QColor(200, 100, 100);
        // HSV saturation 55 / 255 = 0.22 rises to 0.5, so blue falls to half of 255 while the
        // brightness stays.
        QTest::newRow("pale on dark") << QColor(255, 255, 200) << QColor(30, 30, 30) << QColor(230, 230, 230)
                                      << QColor(255, 255, 128);
        // Ten lightening steps of 0.03 and no more.
        QTest::newRow("dark on dark") << QColor(60, 0, 0) << QColor(30, 30, 30) << QColor(230, 230, 230) << QColor(213, 0, 0);
        // Nine steps up overshoot to white; the one step down left is the tenth, 0.3 below the start.
        QTest::newRow("shared step count") << QColor(127, 124, 251) << QColor(147, 147, 147) << black << QColor(12, 7, 215);
    }
    void adjustForTheme()
    {
        QFETCH(QColor, color);
        QFETCH(QColor, background);
        QFETCH(QColor, text);
        QFETCH(QColor, expected);
        // One colour goes into the three fields that are adjusted and into dominantContrast as the
        // control: it must come out as it went in, which shows that adjustForTheme() changes the
        // struct in place and leaves that field alone.
        ImageData data;
        data.dominant = color;
        data.highlight = color;
        data.average = color;
        data.dominantContrast = color;
        ImageColors::adjustForTheme(data, background, text);
        COMPARE_COLOR(data.dominant, expected);
        COMPARE_COLOR(data.highlight, expected);
        COMPARE_COLOR(data.average, expected);
        // Only the three are adjusted.
        QCOMPARE(data.dominantContrast, color);
    }

    // The distance is squared and weighted; green counts 4, red and blue 2 and 3 or the reverse.
    // The largest value, 9 * 65025 = 585225, fits an int easily.
    void colorDistance_data()
    {
        QTest::addColumn<QRgb>("a");
        QTest::addColumn<QRgb>("b");
        QTest::addColumn<int>("distance");
        QTest::newRow("same") << red << red << 0;
        // dr = 255 > 127: 3 dr² + 2 db².
        QTest::newRow("red to blue") << red << blue << 3 * 65025 + 2 * 65025;
        // dr = -255: 2 dr² + 3 db².
        QTest::newRow("blue to red") << blue << red << 2 * 65025 + 3 * 65025;
        QTest::newRow("green only") << qRgb(0, 10, 0) << qRgb(0, 0, 0) << 400;
        // The bound itself still uses the lower red weight, 2 * 127 * 127 = 32258; one step more
        // gives 3 * 128 * 128 = 49152, so the distance jumps there.
        QTest::newRow("red at the bound") << qRgb(127, 0, 0) << qRgb(0, 0, 0) << 2 * 127 * 127;
        QTest::newRow("red past the bound") << qRgb(128, 0, 0) << qRgb(0, 0, 0) << 3 * 128 * 128;
    }
    void colorDistance()
    {
        QFETCH(QRgb, a);
        QFETCH(QRgb, b);
        QFETCH(int, distance);
        QCOMPARE(ImageColors::colorDistance(a, b), distance);
    }

    void photographs_data()
    {
        QTest::addColumn<QString>("file");
        for (const char *name : {"adwaita-l.webp", "licorice-d.webp", "pixels-l.webp", "wood-d.webp"}) {
            QTest::newRow(name) << QStringLiteral(LUMORANA_BACKGROUNDS_DIR "/") + QLatin1String(name);
        }
    }
    void photographs()
    {
        QFETCH(QString, file);
        QImageReader reader(file);
        // Has to be set before read(). The aspect ratio is given up: the image becomes 160 by 160,
        // so at most 25600 pixels are sampled.
        reader.setScaledSize(QSize(160, 160));
        const QImage image = reader.read();
        QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));

        const ImageData data = ImageColors::computePalette(image, white, black);
        QVERIFY(!data.samples.isEmpty());
        QVERIFY(!data.palette.isEmpty());
        // Every round counts each cluster's previous centroid as a member, so the shares add up to
        // a little more than one.
        double sum = 0;
        int minGray = 255;
        int maxGray = 0;
        for (const QVariant &v : data.palette) {
            const QVariantMap entry = v.toMap();
            const QColor color = entry.value(QStringLiteral("color")).value<QColor>();
            QVERIFY(color.isValid());
            QVERIFY(entry.value(QStringLiteral("contrastColor")).value<QColor>().isValid());
            sum += entry.value(QStringLiteral("ratio")).toDouble();
            minGray = qMin(minGray, qGray(color.rgb()));
            maxGray = qMax(maxGray, qGray(color.rgb()));
        }
        QVERIFY2(sum >= 1 - 1e-9 && sum < 1.1, QByteArray::number(sum));
        QCOMPARE(qGray(data.closestToWhite.rgb()), maxGray);
        QCOMPARE(qGray(data.closestToBlack.rgb()), minGray);
        // The first entry supplies the contrast. dominant itself is not compared with that entry,
        // because it may have been moved away from the theme's background.
        QCOMPARE(data.dominantContrast, data.palette.first().toMap().value(QStringLiteral("contrastColor")).value<QColor>());
        // The same input gives the same palette.
        QVERIFY(samePalette(ImageColors::computePalette(image, white, black).palette, data.palette));
    }

    void samePaletteAsEver_data()
    {
        // Either a file name and the side length it is scaled to, joined by "@", or the name of a
        // generated image.
        QTest::addColumn<QString>("image");
        // The text samePaletteAsEver() builds: the sample count, one colour:ratio:contrast group
        // for a palette entry, then dominant, dominantContrast, highlight, average, closestToWhite
        // and closestToBlack with alpha.
        QTest::addColumn<QByteArray>("expected");
        // What the extraction gave for these images when it read them one pixel and one sample at
        // a time; a faster extraction must give exactly the same, to the last bit of every ratio.
        QTest::newRow("adwaita 512") << "adwaita-l.webp@512" << QByteArray(
                                  "259396 samples #5890d1:0.97798732439975944:#141414 #0a4782:0.011923853875927154:#141414 "
                                  "#aecef7:0.01010424216256226:#141414 #ff5890d1 #ff141414 #ff5890d1 #ff588fd0 #ffaecef7 "
                                  "#ff0a4782");
        QTest::newRow("licorice 512") << "licorice-d.webp@512" << QByteArray(
                                  "28720 samples #201725:0.99805013927576602:#e6e6e6 #365972:0.0020891364902506965:#e6e6e6 "
                                  "#ff72458b #ffe6e6e6 #ff4a799c #ff73468c #ff365972 #ff201725");
        // One cluster takes everything, and its share still exceeds 1: 52807 members over 52805
        // samples.
        QTest::newRow("wood 512") << "wood-d.webp@512" << QByteArray(
                                  "52805 samples #6a482a:1.0000378752012118:#e6e6e6 #ffa16d40 #ffe6e6e6 #ffa16d40 #ffa16d40 "
                                  "#ff6a482a #ff6a482a");
        QTest::newRow("pixels 1024") << "pixels-l.webp@1024" << QByteArray(
                                  "647488 samples #d0af91:0.96339237175051895:#95d4e5 #598aa2:0.027124827023821289:#b45b41 "
                                  "#b45b41:0.0093839576949688638:#598aa2 #95d4e5:9.8843530690916276e-05:#d0af91 "
                                  "#29395c:1.8533162004546802e-05:#29395c #ffd09a68 #ff95d4e5 #ffb45b41 #ffce9867 #ff95d4e5 "
                                  "#ff29395c");
        QTest::newRow("noise") << "noise" << QByteArray(
                                  "323150 samples #62d98f:0.16502862447779668:#c01fcc #56c121:0.10346897725514467:#c01fcc "
                                  "#5b7acd:0.17983598947857032:#d98b5e #74405b:0.25507349528082934:#0f652a "
                                  "#c01fcc:0.069231007272164621:#56c121 #d98b5e:0.10687915828562587:#5b7acd "
                                  "#1b13c7:0.021516323688689463:#e4e238 #dd2322:0.026040538449636393:#17ddf4 "
                                  "#e4e238:0.027689927278353708:#1b13c7 #dcb9dd:0.026848212904224043:#dcb9dd "
                                  "#0f652a:0.011010366702769612:#74405b #17ddf4:0.0046851307442364225:#dd2322 "
                                  "#250423:0.0025839393470524523:#250423 #049a81:0.0001949559028315024:#dd2322 #ff62d98f "
                                  "#ffc01fcc #ff6a64f0 #ffae5d5d #ffdcb9dd #ff250423");
        QTest::newRow("hues") << "hues" << QByteArray(
                                  "478109 samples #7d419e:0.37592055368127342:#22d670 #afd668:0.36408434060015604:#7d419e "
                                  "#22d670:0.082901597752813694:#7d419e #df4933:0.073769788897510818:#42a7c8 "
                                  "#42a7c8:0.092340867877408708:#df4933 #1510bc:0.01101840793626558:#afd668 #ff9c5fbd "
                                  "#ff22d670 #ff6864f2 #ff6f8f47 #ffafd668 #ff1510bc");
    }
    void samePaletteAsEver()
    {
        QFETCH(QString, image);
        QFETCH(QByteArray, expected);
        QImage source;
        if (image == QLatin1String("noise")) {
            // Random colours, a fixed sequence: hundreds of clusters, many made late.
            source = QImage(700, 500, QImage::Format_ARGB32);
            // A fixed seed, with unsigned arithmetic that wraps at 32 bits, gives the same pixels
            // on every platform. The loops must keep going row by row, since a pixel depends on
            // the one before.
            quint32 state = 12345;
            for (int y = 0; y < source.height(); ++y) {
                for (int x = 0; x < source.width(); ++x) {
                    state = state * 1664525u + 1013904223u;
                    source.setPixel(x, y, state | 0xff000000);
                }
            }
        } else if (image == QLatin1String("hues")) {
            source = QImage(800, 600, QImage::Format_ARGB32);
            for (int y = 0; y < source.height(); ++y) {
                for (int x = 0; x < source.width(); ++x) {
                    // Whole-number steps: hue runs from 0 to 359 from left to right, saturation
                    // from 80 to 254 downwards and value from 255 to 156 from left to right.
                    source.setPixelColor(x, y, QColor::fromHsv((x * 360 / 800) % 360, 80 + y * 175 / 600, 255 - x * 100 / 800));
                }
            }
        } else {
            const QStringList parts = image.split(QLatin1Char('@'));
            QImageReader reader(QStringLiteral(LUMORANA_BACKGROUNDS_DIR "/") + parts.at(0));
            reader.setScaledSize(QSize(parts.at(1).toInt(), parts.at(1).toInt()));
            source = reader.read();
            QVERIFY2(!source.isNull(), qPrintable(reader.errorString()));
        }
        const ImageData data = ImageColors::computePalette(source, white, black);
        QByteArray digest = QByteArray::number(data.samples.size()) + " samples";
        for (const QVariant &v : data.palette) {
            const QVariantMap entry = v.toMap();
            // Seventeen significant digits identify a double, so a change in the last bit of a
            // ratio changes the text.
            digest += ' ' + entry.value(QStringLiteral("color")).value<QColor>().name().toLatin1() + ':'
                + QByteArray::number(entry.value(QStringLiteral("ratio")).toDouble(), 'g', 17) + ':'
                + entry.value(QStringLiteral("contrastColor")).value<QColor>().name().toLatin1();
        }
        for (const QColor &c : {data.dominant, data.dominantContrast, data.highlight, data.average, data.closestToWhite,
                                data.closestToBlack}) {
            digest += ' ' + c.name(QColor::HexArgb).toLatin1();
        }
        // Comes before the comparison, so the digest is printed in full even when the comparison
        // then fails.
        if (qEnvironmentVariableIsSet("LUMORANA_PRINT_PALETTES")) {
            qInfo("%s", digest.constData());
        }
        QCOMPARE(digest, expected);
    }

    // Shows what the getters answer without a palette: the theme's colours at first, and a
    // fallback once it has been set. The theme has to be checked first, because the fallbacks stay
    // set.
    void fallbacks()
    {
        ImageColors colors;
        QSignalSpy paletteSpy(&colors, &ImageColors::paletteChanged);
        QCOMPARE(colors.palette(), QVariantList());
        QCOMPARE(colors.paletteBrightness(), ColorUtils::Light);
        QCOMPARE(colors.average(), themeColor(&colors, "linkBackgroundColor"));
        QCOMPARE(colors.dominant(), themeColor(&colors, "linkBackgroundColor"));
        QCOMPARE(colors.dominantContrast(), themeColor(&colors, "linkBackgroundColor"));
        QCOMPARE(colors.highlight(), themeColor(&colors, "linkColor"));
        QCOMPARE(colors.foreground(), themeColor(&colors, "textColor"));
        QCOMPARE(colors.background(), themeColor(&colors, "backgroundColor"));
        QCOMPARE(colors.closestToWhite(), white);
        QCOMPARE(colors.closestToBlack(), black);

        // Pairs the property that sets a fallback with the one that reads the result, since the
        // names do not follow one pattern: fallbackDominantContrasting goes with dominantContrast.
        struct Fallback {
            const char *property;
            QVariant value;
            const char *reader;
        };
        const QVariantList palette{QVariantMap{{QStringLiteral("color"), QColor(Qt::red)}}};
        const Fallback fallbacks[] = {
            {"fallbackPalette", palette, "palette"},
            {"fallbackPaletteBrightness", QVariant::fromValue(ColorUtils::Dark), "paletteBrightness"},
            {"fallbackAverage", QColor(1, 1, 1), "average"},
            {"fallbackDominant", QColor(2, 2, 2), "dominant"},
            {"fallbackDominantContrasting", QColor(3, 3, 3), "dominantContrast"},
            {"fallbackHighlight", QColor(4, 4, 4), "highlight"},
            {"fallbackForeground", QColor(5, 5, 5), "foreground"},
            {"fallbackBackground", QColor(6, 6, 6), "background"},
        };
        for (const Fallback &f : fallbacks) {
            const QMetaProperty property = colors.metaObject()->property(colors.metaObject()->indexOfProperty(f.property));
            QSignalSpy spy(&colors, property.notifySignal());
            // Set twice with the same value, yet the signal may come once: an unchanged value must
            // not notify.
            QVERIFY(colors.setProperty(f.property, f.value));
            QVERIFY(colors.setProperty(f.property, f.value));
            QCOMPARE(spy.count(), 1);
            QCOMPARE(colors.property(f.reader), f.value);
        }
        // Not even a new fallbackPalette counts as a change of the palette.
        QCOMPARE(paletteSpy.count(), 0);
        // Without a palette the extremes stay white and black whatever the fallbacks.
        QCOMPARE(colors.closestToWhite(), white);
        QCOMPARE(colors.closestToBlack(), black);
    }

    void themeColours()
    {
        // The fallbacks and the legibility bounds come from the object's own theme.
        ImageColors colors;
        Lumorana::PlatformTheme *theme = themeOf(&colors);
        QVERIFY(theme);
        QVERIFY(themeColor(&colors, "linkBackgroundColor").isValid());
        theme->setCustomLinkBackgroundColor(QColor(1, 2, 3));
        theme->setCustomLinkColor(QColor(4, 5, 6));
        theme->setCustomTextColor(QColor(20, 20, 20));
        theme->setCustomBackgroundColor(QColor(150, 150, 150));
        QCOMPARE(colors.dominant(), QColor(1, 2, 3));
        QCOMPARE(colors.average(), QColor(1, 2, 3));
        QCOMPARE(colors.dominantContrast(), QColor(1, 2, 3));
        QCOMPARE(colors.highlight(), QColor(4, 5, 6));
        QCOMPARE(colors.foreground(), QColor(20, 20, 20));
        QCOMPARE(colors.background(), QColor(150, 150, 150));

        QSignalSpy paletteSpy(&colors, &ImageColors::paletteChanged);
        // Legible on white as it is; a mid-gray background asks for ten lightening steps.
        const QImage image = columns({{qRgb(0, 150, 0), 4}}, 4);
        colors.setSource(image);
        QVERIFY(paletteSpy.wait());
        const ImageData dark = ImageColors::computePalette(image, QColor(150, 150, 150), QColor(20, 20, 20));
        const ImageData light = ImageColors::computePalette(image, white, black);
        // Differs from the dark result, so the check of dominant below can hold only if the object
        // used its own theme and not white and black.
        QCOMPARE(light.dominant, QColor(0, 150, 0));
        // HSL lightness 75 / 255 = 0.294 plus ten steps of 0.03 is 0.594, which at full saturation
        // gives (48, 255, 48).
        COMPARE_COLOR(dark.dominant, QColor(48, 255, 48));
        QCOMPARE(colors.dominant(), dark.dominant);
        QCOMPARE(colors.highlight(), dark.highlight);
        QCOMPARE(colors.average(), dark.average);
    }

    void imageSource()
    {
        ImageColors colors;
        QSignalSpy sourceSpy(&colors, &ImageColors::sourceChanged);
        QSignalSpy paletteSpy(&colors, &ImageColors::paletteChanged);
        const QImage halves = columns({{red, 10}, {blue, 10}}, 10);
        colors.setSource(halves);
        // For an image the source changes within setSource(), before any event is processed; for a
        // file it changes later, as fileSource() shows.
        QCOMPARE(sourceSpy.count(), 1);
        // The extraction runs on the thread pool; nothing has changed yet.
        QCOMPARE(paletteSpy.count(), 0);
        QVERIFY(paletteSpy.wait());
        QCOMPARE(paletteSpy.count(), 1);

        // Computed after the wait with the theme colours of the object, so it assumes the theme
        // stays the same in between.
        const ImageData expected = expectedFor(&colors, halves);
        QVERIFY(samePalette(colors.palette(), expected.palette));
        QCOMPARE(colors.dominant(), expected.dominant);
        QCOMPARE(colors.highlight(), expected.highlight);
        QCOMPARE(colors.average(), expected.average);
        QCOMPARE(colors.dominantContrast(), expected.dominantContrast);
        // Worked out from the result because it depends on the theme: on a white background the
        // dominant colour is (107, 107, 255) with gray 130, light; on (30, 30, 30) it is (77, 77,
        // 255) with gray 104, dark.
        const ColorUtils::Brightness brightness = qGray(expected.dominant.rgb()) < 128 ? ColorUtils::Dark : ColorUtils::Light;
        QCOMPARE(colors.paletteBrightness(), brightness);
        // Closest to white is red, gray 87: too dark to be a background, so it becomes light gray.
        // Closest to black is blue, gray 39: dark enough to keep.
        QCOMPARE(colors.closestToWhite(), QColor(230, 230, 230));
        QCOMPARE(colors.closestToBlack(), QColor(blue));
        // Foreground and background are the two extremes, and a light palette takes the dark one
        // in front; a dark palette swaps them.
        QCOMPARE(colors.foreground(), brightness == ColorUtils::Light ? QColor(blue) : QColor(230, 230, 230));
        QCOMPARE(colors.background(), brightness == ColorUtils::Light ? QColor(230, 230, 230) : QColor(blue));

        // Fallbacks no longer answer once a palette exists.
        colors.setFallbackDominant(QColor(1, 2, 3));
        QCOMPARE(colors.dominant(), expected.dominant);

        // A null image resets at once.
        colors.setSource(QImage());
        QCOMPARE(paletteSpy.count(), 2);
        QCOMPARE(colors.palette(), QVariantList());
        QCOMPARE(colors.dominant(), QColor(1, 2, 3));
    }

    void lightPaletteForeground()
    {
        // Yellow and light green: the darkest colour has gray 215, so the foreground is the fixed
        // dark gray and the background the lightest colour itself.
        ImageColors colors;
        QSignalSpy paletteSpy(&colors, &ImageColors::paletteChanged);
        // Both colours have gray 215: (11 * 255 + 16 * 255) / 32 for the yellow and (11 * 200 + 16
        // * 255 + 5 * 120) / 32 for the green, the weights being those of qGray().
        colors.setSource(columns({{yellow, 3}, {qRgb(200, 255, 120), 2}}, 4));
        QVERIFY(paletteSpy.wait());
        QCOMPARE(colors.paletteBrightness(), ColorUtils::Light);
        QCOMPARE(colors.foreground(), QColor(20, 20, 20));
        QCOMPARE(colors.closestToBlack(), QColor(20, 20, 20));
        // A lightest colour this bright is kept; in imageSource() gray 87 was replaced by (230,
        // 230, 230).
        QCOMPARE(colors.background(), colors.closestToWhite());
        QVERIFY(qGray(colors.background().rgb()) >= 200);
    }

    void replacement()
    {
        // Only the second of two quick sources delivers.
        ImageColors colors;
        QSignalSpy paletteSpy(&colors, &ImageColors::paletteChanged);
        // 160000 pixels, so that the first extraction is likely to be still running when the
        // second source arrives.
        QImage big(400, 400, QImage::Format_ARGB32);
        big.fill(QColor(red));
        const QImage second = columns({{blue, 4}}, 4);
        colors.setSource(big);
        colors.setSource(second);
        QVERIFY(paletteSpy.wait());
        // A result of the first source would come late, if at all. The extra wait gives it time to
        // show up as a second signal.
        QTest::qWait(300);
        QCOMPARE(paletteSpy.count(), 1);
        QVERIFY(samePalette(colors.palette(), expectedFor(&colors, second).palette));

        // update() replaces the job in flight as well.
        colors.update();
        // Two calls, one more signal: the count goes from 1 to 2.
        colors.update();
        QVERIFY(paletteSpy.wait());
        QTest::qWait(100);
        QCOMPARE(paletteSpy.count(), 2);
    }

    // With both flags false the source is a plain path; asUrl passes a QUrl and asUrlString the
    // "file:" text of one.
    void fileSource_data()
    {
        QTest::addColumn<bool>("asUrl");
        QTest::addColumn<bool>("asUrlString");
        QTest::newRow("path") << false << false;
        QTest::newRow("url string") << false << true;
        QTest::newRow("url") << true << false;
    }
    void fileSource()
    {
        QFETCH(bool, asUrl);
        QFETCH(bool, asUrlString);
        // PNG is lossless, so the palette of this image in memory is also what the file must give.
        const QImage image = columns({{red, 3}, {green, 5}}, 8);
        const QString path = writeImage(m_dir, QStringLiteral("two.png"), image);
        QVERIFY(!path.isEmpty());
        QVariant source = path;
        if (asUrl) {
            source = QUrl::fromLocalFile(path);
        } else if (asUrlString) {
            source = QUrl::fromLocalFile(path).toString();
        }

        ImageColors colors;
        QSignalSpy sourceSpy(&colors, &ImageColors::sourceChanged);
        QSignalSpy paletteSpy(&colors, &ImageColors::paletteChanged);
        colors.setSource(source);
        // The file is read on the thread pool; the source changes once it is.
        QCOMPARE(sourceSpy.count(), 0);
        // wait() asks for a new signal. The two waits in this order therefore also check that the
        // palette comes after the source has been announced.
        QVERIFY(sourceSpy.wait());
        // source() returns the value that was passed, a QUrl or text, and not the path it was
        // turned into.
        QCOMPARE(colors.source(), source);
        QVERIFY(paletteSpy.wait());
        QVERIFY(samePalette(colors.palette(), expectedFor(&colors, image).palette));
        QCOMPARE(colors.palette().size(), 2);
    }

    void fileReplacement()
    {
        const QString first = writeImage(m_dir, QStringLiteral("first.png"), columns({{red, 4}}, 4));
        const QString second = writeImage(m_dir, QStringLiteral("second.png"), columns({{blue, 4}}, 4));
        ImageColors colors;
        QSignalSpy sourceSpy(&colors, &ImageColors::sourceChanged);
        QSignalSpy paletteSpy(&colors, &ImageColors::paletteChanged);
        colors.setSource(first);
        colors.setSource(second);
        QVERIFY(paletteSpy.wait());
        // Leaves time for the first file to announce itself after all; the counts of 1 say that it
        // does not.
        QTest::qWait(300);
        QCOMPARE(sourceSpy.count(), 1);
        QCOMPARE(paletteSpy.count(), 1);
        QCOMPARE(colors.source().toString(), second);
        QCOMPARE(colors.palette().first().toMap().value(QStringLiteral("color")).value<QColor>(), QColor(blue));
    }

    // read is the size expected after loading, and an invalid QSize means the file is refused.
    // Larger images shrink in both directions by the same factor: 32768 by 1024 is twice the bound
    // of 4096 * 4096 pixels, so the sides are divided by the square root of 2, and 23170 * 724 =
    // 16775080 stays below 16777216. 8192 by 8192 is four times the bound, so its sides are
    // halved.
    void largeFiles_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QSize>("read");
        QTest::addColumn<bool>("throughObject");
        QTest::addColumn<bool>("indexed");
        QTest::newRow("small") << QSize(64, 32) << QSize(64, 32) << false << false;
        QTest::newRow("at the bound") << QSize(4096, 4096) << QSize(4096, 4096) << false << false;
        // 0.9 MB of file that decodes to 256 MB, and a long strip.
        QTest::newRow("8192 by 8192") << QSize(8192, 8192) << QSize(4096, 4096) << true << false;
        QTest::newRow("32768 by 1024") << QSize(32768, 1024) << QSize(23170, 724) << false << false;
        // Qt would decode this one whole before scaling it, a gigabyte on the way: refused.
        QTest::newRow("16000 by 16000, one bit a pixel") << QSize(16000, 16000) << QSize() << false << true;
        QTest::newRow("small, one bit a pixel") << QSize(64, 32) << QSize(64, 32) << false << true;
    }
    void largeFiles()
    {
        QFETCH(QSize, size);
        QFETCH(QSize, read);
        QFETCH(bool, throughObject);
        QFETCH(bool, indexed);
        const QString path = m_dir.filePath(QStringLiteral("halves.png"));
        {
            // The inner block closes the file, so its bytes are written out before it is read.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(indexed ? LumoranaTest::halvesIndexedPng(size.width(), size.height(), red, blue)
                               : LumoranaTest::halvesPng(size.width(), size.height(), red, blue));
        }
        const QImage image = ImageColors::readSourceImage(path);
        // Refused exactly when the row has no size: a default QSize is invalid.
        QCOMPARE(image.isNull(), !read.isValid());
        if (image.isNull()) {
            return;
        }
        QCOMPARE(image.size(), read);
        // Widened first, because the product of two large sides could overflow an int and pass for
        // a small number.
        QVERIFY(qint64(image.width()) * image.height() <= ImageColors::maximumSourcePixels);
        if (read == size) {
            // Within the bound nothing changes: the pixels, and so the palette, are the file's own.
            QCOMPARE(image, QImage(path));
        }
        // The middle of the left and of the right half, far from the seam, where scaling blends
        // the two colours.
        QCOMPARE(image.pixel(read.width() / 4, read.height() / 2), red);
        QCOMPARE(image.pixel(read.width() * 3 / 4, read.height() / 2), blue);

        // One row repeats the run through an object, with longer waits than the default of 5
        // seconds because decoding and clustering some 16 million pixels takes time.
        if (throughObject) {
            ImageColors colors;
            QSignalSpy sourceSpy(&colors, &ImageColors::sourceChanged);
            QSignalSpy paletteSpy(&colors, &ImageColors::paletteChanged);
            colors.setSource(path);
            QVERIFY(sourceSpy.wait(20000));
            QVERIFY(paletteSpy.wait(60000));
            QVERIFY(samePalette(colors.palette(), expectedFor(&colors, image).palette));
            QCOMPARE(colors.palette().size(), 2);
        }
    }

    // A small file that decodes to 16000 by 16000 pixels: its palette takes no more memory at
    // its peak than three copies of the image it is read as (4096 by 4096 pixels, 64 MB each).
    // A path once went through the icon loader too, which decoded it whole: a gigabyte.
    void peakMemoryOfLargeFile()
    {
#if defined(__SANITIZE_ADDRESS__)
        QSKIP("The address sanitizer keeps freed memory resident for a while.");
#endif
        const QString path = m_dir.filePath(QStringLiteral("large.png"));
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(LumoranaTest::halvesPng(16000, 16000, red, blue));
        }
        // Keeps the measurement meaningful: a large file would take memory of its own, apart from
        // decoding.
        QVERIFY2(QFileInfo(path).size() < 8 * 1024 * 1024, QByteArray::number(QFileInfo(path).size()));
        ImageColors colors;
        QSignalSpy sourceSpy(&colors, &ImageColors::sourceChanged);
        QSignalSpy paletteSpy(&colors, &ImageColors::paletteChanged);
        // After the file is written, so that building its bytes does not count towards the peak.
        if (!resetPeakMemory()) {
            QSKIP("This kernel cannot reset the peak resident size.");
        }
        const qint64 before = statusKilobytes("VmRSS");
        QVERIFY(before > 0);
        colors.setSource(path);
        QVERIFY(sourceSpy.wait(20000));
        QVERIFY(paletteSpy.wait(60000));
        const qint64 growth = (statusKilobytes("VmHWM") - before) / 1024;
        // 3 * 64 MB = 192 MB, where 64 MB is 4096 * 4096 pixels of 4 bytes. Decoded whole, 16000 *
        // 16000 pixels would take about 976 MB.
        QVERIFY2(growth < 192, QByteArray::number(growth) + " MB");
        QSet<QRgb> found;
        for (const QVariant &entry : colors.palette()) {
            found.insert(entry.toMap().value(QStringLiteral("color")).value<QColor>().rgb());
        }
        QCOMPARE(found, QSet<QRgb>({red, blue}));
    }

    void badFiles_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("missing") << "missing.png" << QByteArray();
        QTest::newRow("not an image") << "notes.txt" << QByteArray("just some words\n");
        QByteArray png;
        {
            QBuffer buffer(&png);
            buffer.open(QIODevice::WriteOnly);
            columns({{red, 64}}, 64).save(&buffer, "PNG");
        }
        // The start of a real PNG followed by junk: the format is recognised and the decoder then
        // fails, unlike for the text file.
        QTest::newRow("corrupt") << "corrupt.png" << png.left(png.size() / 3) + QByteArray(200, '\x5a');
        QTest::newRow("empty") << "empty.png" << QByteArray("");
    }
    void badFiles()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        const QString path = m_dir.filePath(name);
        if (name != QLatin1String("missing.png")) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        ImageColors colors;
        colors.setFallbackDominant(QColor(9, 9, 9));
        // A palette first, so the reset shows.
        QSignalSpy paletteSpy(&colors, &ImageColors::paletteChanged);
        colors.setSource(columns({{red, 4}}, 4));
        QVERIFY(paletteSpy.wait());
        QVERIFY(!colors.palette().isEmpty());

        // Made after the first source, so it counts the bad file alone.
        QSignalSpy sourceSpy(&colors, &ImageColors::sourceChanged);
        colors.setSource(path);
        QVERIFY(sourceSpy.wait());
        // The first palette made 1; the reset has been announced by the time the source has. The
        // failed file still becomes the source.
        QCOMPARE(paletteSpy.count(), 2);
        QCOMPARE(colors.palette(), QVariantList());
        QCOMPARE(colors.dominant(), QColor(9, 9, 9));
        QCOMPARE(colors.closestToWhite(), white);
    }

    void deletedByHandler()
    {
        // A handler of the reset palette may delete the object while it is still being set.
        const QString missing = m_dir.filePath(QStringLiteral("nothing-here.png"));
        // The null image resets inside setSource(), the missing file later from the event loop, so
        // deletion is tried on both paths.
        for (const QVariant &source : {QVariant(QImage()), QVariant(missing)}) {
            // QPointer turns null when the object dies, and the lambda refers to it by reference.
            // Once setSource() has been called the object may be gone, so nothing but this pointer
            // is looked at afterwards.
            QPointer<ImageColors> colors = new ImageColors;
            connect(colors.data(), &ImageColors::paletteChanged, colors.data(), [&colors]() {
                delete colors.data();
            });
            colors->setSource(source);
            QTRY_VERIFY(!colors);
        }
    }

    void ignoredSources_data()
    {
        QTest::addColumn<QVariant>("source");
        QTest::newRow("number") << QVariant(42);
        QTest::newRow("real") << QVariant(0.5);
        QTest::newRow("invalid") << QVariant();
        QTest::newRow("plain object") << QVariant::fromValue(static_cast<QObject *>(this));
        QTest::newRow("list") << QVariant(QVariantList{1, 2});
    }
    void ignoredSources()
    {
        QFETCH(QVariant, source);
        const QString path = writeImage(m_dir, QStringLiteral("pending.png"), columns({{green, 4}}, 4));
        ImageColors colors;
        const QImage image = columns({{red, 4}}, 4);
        colors.setSource(image);
        // Attached after the image was set, so that its immediate sourceChanged is not counted.
        QSignalSpy sourceSpy(&colors, &ImageColors::sourceChanged);
        QSignalSpy paletteSpy(&colors, &ImageColors::paletteChanged);
        QVERIFY(paletteSpy.wait());

        colors.setSource(source);
        // Time for a wrong source to take effect; the counts must stay as they were.
        QTest::qWait(50);
        QCOMPARE(sourceSpy.count(), 0);
        QCOMPARE(paletteSpy.count(), 1);
        QCOMPARE(colors.source().value<QImage>(), image);

        // A load in flight is not disturbed either.
        colors.setSource(path);
        // Set while the file is being read: the ignored value must not cancel that load.
        colors.setSource(source);
        QVERIFY(sourceSpy.wait());
        QCOMPARE(colors.source().toString(), path);
    }

    void iconSources()
    {
        QPixmap pixmap(32, 32);
        pixmap.fill(QColor(blue));
        ImageColors colors;
        QSignalSpy sourceSpy(&colors, &ImageColors::sourceChanged);
        QSignalSpy paletteSpy(&colors, &ImageColors::paletteChanged);
        // The icon keeps its blue picture when the pixmap is filled with red below, because pixmap
        // data is copied on write.
        colors.setSource(QIcon(pixmap));
        QCOMPARE(sourceSpy.count(), 1);
        QVERIFY(paletteSpy.wait());
        QCOMPARE(colors.palette().size(), 1);
        QCOMPARE(colors.palette().first().toMap().value(QStringLiteral("color")).value<QColor>(), QColor(blue));

        // A pixmap works like an image.
        pixmap.fill(QColor(red));
        colors.setSource(pixmap);
        QCOMPARE(sourceSpy.count(), 2);
        QVERIFY(paletteSpy.wait());
        QCOMPARE(colors.palette().first().toMap().value(QStringLiteral("color")).value<QColor>(), QColor(red));
    }

    // The icon theme name is global to the process, so it is saved first and put back both before
    // the skip, which leaves the function, and at the end.
    void themeIconSource()
    {
        // A theme icon name is used at once, without a file load.
        const QString previousTheme = QIcon::themeName();
        QIcon::setThemeName(QStringLiteral("Adwaita"));
        const QString name = QStringLiteral("edit-delete");
        if (!QIcon::hasThemeIcon(name)) {
            QIcon::setThemeName(previousTheme);
            QSKIP("The Adwaita icon theme is not installed");
        }
        ImageColors colors;
        QSignalSpy sourceSpy(&colors, &ImageColors::sourceChanged);
        QSignalSpy paletteSpy(&colors, &ImageColors::paletteChanged);
        colors.setSource(name);
        QCOMPARE(sourceSpy.count(), 1);
        QCOMPARE(colors.source().toString(), name);
        QVERIFY(paletteSpy.wait());
        // The icon is rendered at 128 by 128, and the expected palette must come from the same
        // size to have the same samples.
        const ImageData expected = expectedFor(&colors, QIcon::fromTheme(name).pixmap(128, 128).toImage());
        QVERIFY(samePalette(colors.palette(), expected.palette));
        QIcon::setThemeName(previousTheme);
    }

    // Follows an item source through its life: hidden, shown, shown again, moved to another window
    // and destroyed. Snapshots of the signal count before a step separate its effect from what
    // came earlier, as the number of grabs in a step is not fixed.
    void itemSource()
    {
        QQuickView view;
        view.setColor(Qt::white);
        view.setResizeMode(QQuickView::SizeRootObjectToView);
        QQmlComponent component(view.engine());
        // A red square of 64 with a blue child over columns 40 to 63. The grab has to include
        // children, or the palette would have one colour.
        component.setData("import QtQuick 2.15\nItem { Rectangle { objectName: 'swatch'; width: 64; height: 64; "
                          "Rectangle { x: 40; width: 24; height: 64; color: 'blue' } color: 'red' } }",
                          QUrl());
        // Owned here: setParentItem() places the item in the window's scene but does not pass on
        // ownership. Declared after the view, it is destroyed before it.
        QScopedPointer<QQuickItem> root(qobject_cast<QQuickItem *>(component.create()));
        QVERIFY2(root, qPrintable(component.errorString()));
        root->setParentItem(view.contentItem());
        QQuickItem *swatch = root->findChild<QQuickItem *>(QStringLiteral("swatch"));
        QVERIFY(swatch);

        ImageColors colors;
        QSignalSpy sourceSpy(&colors, &ImageColors::sourceChanged);
        QSignalSpy paletteSpy(&colors, &ImageColors::paletteChanged);
        // Not visible yet: no grab, no palette.
        colors.setSource(QVariant::fromValue(swatch));
        QCOMPARE(sourceSpy.count(), 1);
        QCOMPARE(colors.source().value<QQuickItem *>(), swatch);
        QTest::qWait(100);
        QCOMPARE(paletteSpy.count(), 0);

        // Showing the window grabs the item at 128 by 128 and computes the palette.
        view.resize(100, 100);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QVERIFY(paletteSpy.wait(5000));
        const QVariantList palette = colors.palette();
        QCOMPARE(palette.size(), 2);
        QSet<QRgb> found;
        for (const QVariant &entry : palette) {
            found.insert(entry.toMap().value(QStringLiteral("color")).value<QColor>().rgb());
        }
        // The extra parentheses keep the comma in the braces from splitting the macro's arguments.
        QCOMPARE(found, (QSet<QRgb>{red, blue}));
        // 40 of 64 columns red, 24 blue.
        for (const QVariant &entry : palette) {
            const QVariantMap map = entry.toMap();
            // 0.625 and 0.375. The tolerance covers the centroids counted on top of the samples.
            const double share = map.value(QStringLiteral("color")).value<QColor>().rgb() == red ? 40 / 64.0 : 24 / 64.0;
            QVERIFY2(qAbs(map.value(QStringLiteral("ratio")).toDouble() - share) < 0.01, qPrintable(map.value(QStringLiteral("ratio")).toString()));
        }

        // Shown again, the window repaints the palette.
        view.hide();
        // Taken after hiding, so that a growing count comes from the new exposure.
        const int before = paletteSpy.count();
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QTRY_VERIFY(paletteSpy.count() > before);

        // The item follows into another window, and that window's visibility now counts.
        QQuickView other;
        other.resize(100, 100);
        other.show();
        QVERIFY(QTest::qWaitForWindowExposed(&other));
        root->setParentItem(other.contentItem());
        // Lets palettes caused by the move arrive before the count is taken.
        QTest::qWait(100);
        const int afterMove = paletteSpy.count();
        view.hide();
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        // The old window is shown again and must cause nothing, so the test waits a while instead
        // of for a signal.
        QTest::qWait(100);
        QCOMPARE(paletteSpy.count(), afterMove);
        other.hide();
        other.show();
        QVERIFY(QTest::qWaitForWindowExposed(&other));
        QTRY_VERIFY(paletteSpy.count() > afterMove);
        QCOMPARE(colors.palette().size(), 2);

        // A destroyed item does not linger as a dangling source.
        root.reset();
        // One signal from setting the item and one from its destruction, which comes at once with
        // reset().
        QCOMPARE(sourceSpy.count(), 2);
        QVERIFY(!colors.source().isValid());
    }
};

QTEST_MAIN(TestImageColors)
#include "tst_imagecolors.moc"

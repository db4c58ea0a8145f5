// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
// Palette computation on small images from outside data: a size, a pixel format (premultiplied
// ones included, where bytes can hold impossible values), a colour table and raw pixels, with
// theme colours that decide the legibility adjustment.
#include "fuzzsupport.h"
#include "imagecolors.h"

#include <cmath>
#include <cstring>

namespace
{
const QImage::Format formats[] = {QImage::Format_ARGB32,    QImage::Format_ARGB32_Premultiplied, QImage::Format_RGB32,
                                  QImage::Format_RGB16,     QImage::Format_Indexed8,             QImage::Format_Grayscale8,
                                  QImage::Format_RGBA64,    QImage::Format_RGBA8888_Premultiplied, QImage::Format_Mono,
                                  QImage::Format_A2RGB30_Premultiplied};
}

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    FuzzSupport::ensureApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzSupport::Input input(data, size);
    const int width = input.byte() % 33;
    const int height = input.byte() % 33;
    const QImage::Format format = formats[input.byte() % (sizeof(formats) / sizeof(formats[0]))];
    const QColor background = QColor::fromRgba(qRgba(input.byte(), input.byte(), input.byte(), input.byte()));
    const QColor text = QColor::fromRgba(qRgba(input.byte(), input.byte(), input.byte(), input.byte()));

    QImage image(width, height, format);
    if (format == QImage::Format_Indexed8 || format == QImage::Format_Mono) {
        QVector<QRgb> table(format == QImage::Format_Mono ? 2 : 1 + input.byte());
        for (QRgb &entry : table) {
            entry = qRgba(input.byte(), input.byte(), input.byte(), input.byte());
        }
        image.setColorTable(table);
    }
    const QByteArray pixels = input.rest();
    if (!image.isNull()) {
        // Pixels beyond the data keep a fixed pattern; indices beyond the table are kept in it.
        image.fill(0);
        const int bytes = qMin(int(image.sizeInBytes()), pixels.size());
        std::memcpy(image.bits(), pixels.constData(), size_t(bytes));
        if (format == QImage::Format_Indexed8) {
            for (int y = 0; y < height; ++y) {
                uchar *line = image.scanLine(y);
                for (int x = 0; x < width; ++x) {
                    line[x] = uchar(line[x] % image.colorCount());
                }
            }
        }
    }

    const ImageData result = ImageColors::computePalette(image, background, text);
    FUZZ_CHECK(result.palette.size() == result.clusters.size());
    FUZZ_CHECK(result.samples.size() <= width * height);
    if (result.samples.isEmpty()) {
        FUZZ_CHECK(result.palette.isEmpty());
        return 0;
    }
    FUZZ_CHECK(!result.palette.isEmpty());
    double sum = 0;
    for (const ImageData::Cluster &cluster : result.clusters) {
        FUZZ_CHECK(std::isfinite(cluster.ratio) && cluster.ratio >= 0);
        sum += cluster.ratio;
    }
    // Every sample is counted once; each refinement round also counts a cluster's previous
    // centroid as a member, and there are never more clusters than samples.
    FUZZ_CHECK(sum >= 1.0 - 1e-9 && sum <= 2.0 + 1e-9);
    for (const QColor &color : {result.dominant, result.dominantContrast, result.average, result.highlight,
                                result.closestToBlack, result.closestToWhite}) {
        FUZZ_CHECK(color.isValid());
    }
    for (const QVariant &entry : result.palette) {
        const QVariantMap map = entry.toMap();
        FUZZ_CHECK(map.value(QStringLiteral("color")).value<QColor>().isValid());
        FUZZ_CHECK(map.value(QStringLiteral("contrastColor")).value<QColor>().isValid());
    }
    return 0;
}

// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#include "iconimagereader.h"

#include <QFile>
#include <QImageReader>

#include <cmath>

namespace
{
int byteAt(const QByteArray &bytes, int i)
{
    return i < bytes.size() ? int(uchar(bytes.at(i))) : 0;
}

// Whether the reader makes a scaled image without first decoding the whole one.
bool scalesWhileReading(QImageReader &reader, const QByteArray &header)
{
    if (!reader.supportsOption(QImageIOHandler::ScaledSize)) {
        return false;
    }
    const QByteArray format = reader.format();
    if (format == "png") {
        // Qt scales 8-bit colour images row by row; palettes, grays and interlaced images are
        // decoded whole and scaled afterwards. IHDR holds bit depth, colour type and interlacing.
        const int depth = byteAt(header, 24);
        const int colourType = byteAt(header, 25);
        const int interlace = byteAt(header, 28);
        return depth == 8 && (colourType == 2 || colourType == 6) && interlace == 0;
    }
    // Vector formats render at the size asked for; JPEG and WebP decode at a reduced scale.
    return format == "svg" || format == "svgz" || format == "jpeg" || format == "jpg" || format == "webp";
}
}

QImage IconImageReader::read(QIODevice *device, const QByteArray &format, qint64 maximumPixels)
{
    const QByteArray header = device->peek(32);
    QImageReader reader(device, format);
    // The header's size is known before any pixel is allocated.
    QSize size = reader.size();
    if (header.startsWith("GIF8") && header.size() >= 10) {
        // Qt's GIF reader reports the first frame's size but allocates the whole logical screen.
        size = size.expandedTo(QSize(byteAt(header, 6) | (byteAt(header, 7) << 8), byteAt(header, 8) | (byteAt(header, 9) << 8)));
    }
    const auto tooLarge = [maximumPixels](const QSize &s) {
        return qint64(s.width()) * s.height() > maximumPixels;
    };
    if (size.isValid() && tooLarge(size)) {
        if (!scalesWhileReading(reader, header)) {
            return QImage();
        }
        const double factor = std::sqrt(double(maximumPixels) / (double(size.width()) * size.height()));
        reader.setScaledSize(QSize(qMax(1, int(size.width() * factor)), qMax(1, int(size.height() * factor))));
    }
    const QImage image = reader.read();
    // A format whose header gave no size is still held to the same bound.
    return tooLarge(image.size()) ? QImage() : image;
}

QImage IconImageReader::readFile(const QString &path, qint64 maximumPixels)
{
    // A file device, as QImageReader makes for a path: its suffix still hints at the format.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return QImage();
    }
    return read(&file, QByteArray(), maximumPixels);
}

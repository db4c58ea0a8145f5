// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#include "generatedimages.h"

#include <zlib.h>

namespace LumoranaTest
{
namespace
{
quint32 checksum(const QByteArray &data)
{
    return quint32(crc32(0, reinterpret_cast<const Bytef *>(data.constData()), uInt(data.size())));
}

void appendBigEndian(QByteArray &bytes, quint32 value)
{
    for (int shift = 24; shift >= 0; shift -= 8) {
        bytes.append(char((value >> shift) & 0xff));
    }
}

QByteArray chunk(const QByteArray &type, const QByteArray &body)
{
    QByteArray result;
    appendBigEndian(result, quint32(body.size()));
    result += type + body;
    appendBigEndian(result, checksum(type + body));
    return result;
}

// IHDR: the size, then bit depth, colour type, compression, filter and interlacing.
QByteArray header(int width, int height, const QByteArray &format)
{
    QByteArray result;
    appendBigEndian(result, quint32(width));
    appendBigEndian(result, quint32(height));
    return result + format;
}

// The zlib stream of `height` copies of the row, compressed row by row, so that the whole image
// never exists in memory.
QByteArray deflatedRows(QByteArray row, int height)
{
    z_stream stream{};
    deflateInit(&stream, Z_BEST_SPEED);
    QByteArray compressed;
    QByteArray buffer(64 * 1024, '\0');
    for (int y = 0; y < height; ++y) {
        const int flush = y == height - 1 ? Z_FINISH : Z_NO_FLUSH;
        stream.next_in = reinterpret_cast<Bytef *>(row.data());
        stream.avail_in = uInt(row.size());
        do {
            stream.next_out = reinterpret_cast<Bytef *>(buffer.data());
            stream.avail_out = uInt(buffer.size());
            deflate(&stream, flush);
            compressed.append(buffer.constData(), buffer.size() - int(stream.avail_out));
        } while (stream.avail_out == 0);
    }
    deflateEnd(&stream);
    return compressed;
}

const QByteArray signature("\x89PNG\r\n\x1a\n", 8);
}

QByteArray halvesPng(int width, int height, QRgb left, QRgb right)
{
    // Each row: filter type 0, then the pixels.
    QByteArray row(1 + 3 * width, '\0');
    for (int x = 0; x < width; ++x) {
        const QRgb c = x < width / 2 ? left : right;
        char *p = row.data() + 1 + 3 * x;
        p[0] = char(qRed(c));
        p[1] = char(qGreen(c));
        p[2] = char(qBlue(c));
    }
    // Bit depth 8, RGB, default compression and filter, not interlaced.
    return signature + chunk("IHDR", header(width, height, QByteArray("\x08\x02\x00\x00\x00", 5)))
        + chunk("IDAT", deflatedRows(row, height)) + chunk("IEND", {});
}

QByteArray halvesIndexedPng(int width, int height, QRgb left, QRgb right)
{
    QByteArray palette;
    for (QRgb c : {left, right}) {
        palette += char(qRed(c));
        palette += char(qGreen(c));
        palette += char(qBlue(c));
    }
    // Each row: filter type 0, then the left half's zero bits and the right half's one bits.
    const int halfBytes = width / 16;
    QByteArray row(1 + 2 * halfBytes, '\0');
    row.replace(1 + halfBytes, halfBytes, QByteArray(halfBytes, '\xff'));
    // Bit depth 1, indexed colour, default compression and filter, not interlaced.
    return signature + chunk("IHDR", header(width, height, QByteArray("\x01\x03\x00\x00\x00", 5))) + chunk("PLTE", palette)
        + chunk("IDAT", deflatedRows(row, height)) + chunk("IEND", {});
}
}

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
}

QByteArray halvesPng(int width, int height, QRgb left, QRgb right)
{
    QByteArray header;
    appendBigEndian(header, quint32(width));
    appendBigEndian(header, quint32(height));
    // Bit depth 8, RGB, default compression and filter, not interlaced.
    header += QByteArray("\x08\x02\x00\x00\x00", 5);

    // Every row alike: filter type 0, then the pixels. Compressed row by row, so that the
    // whole image never exists in memory.
    QByteArray row(1 + 3 * width, '\0');
    for (int x = 0; x < width; ++x) {
        const QRgb c = x < width / 2 ? left : right;
        char *p = row.data() + 1 + 3 * x;
        p[0] = char(qRed(c));
        p[1] = char(qGreen(c));
        p[2] = char(qBlue(c));
    }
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
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header) + chunk("IDAT", compressed) + chunk("IEND", {});
}
}

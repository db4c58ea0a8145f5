// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
// What the bytes of an icon download decode to: images of any size the header admits were
// decoded in full before, so a tiny file could claim gigabytes of pixels.
#include "icon.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QTest>

namespace
{
quint32 crc32(const QByteArray &data)
{
    quint32 crc = 0xffffffffu;
    for (char c : data) {
        crc ^= quint8(c);
        for (int k = 0; k < 8; ++k) {
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
        }
    }
    return ~crc;
}

QByteArray pngChunk(const QByteArray &type, const QByteArray &body)
{
    QByteArray chunk;
    auto be32 = [&chunk](quint32 v) {
        for (int shift = 24; shift >= 0; shift -= 8) {
            chunk.append(char((v >> shift) & 0xff));
        }
    };
    be32(quint32(body.size()));
    chunk += type + body;
    be32(crc32(type + body));
    return chunk;
}

// A PNG whose header claims the given size but whose data holds only a few rows.
QByteArray claimingPng(quint32 width, quint32 height)
{
    QByteArray header;
    for (quint32 v : {width, height}) {
        for (int shift = 24; shift >= 0; shift -= 8) {
            header.append(char((v >> shift) & 0xff));
        }
    }
    header += QByteArray("\x08\x06\x00\x00\x00", 5);
    // qCompress writes a zlib stream behind a four-byte length, which PNG does not want.
    const QByteArray compressed = qCompress(QByteArray(64, '\0')).mid(4);
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", header) + pngChunk("IDAT", compressed) + pngChunk("IEND", {});
}

QByteArray encoded(const QSize &size, const char *format)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// A one-pixel red GIF, both colours of its table red (Qt writes no GIF, so the bytes are spelled out).
QByteArray encodedGif()
{
    return QByteArray("GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\x00\x00\xff\x00\x00"
                      "!\xf9\x04\x01\x00\x00\x00\x00,\x00\x00\x00\x00\x01\x00\x01\x00"
                      "\x00\x02\x02D\x01\x00;", 43);
}

QByteArray svg(int width, int height)
{
    return QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%2\">"
                          "<rect width=\"100%\" height=\"100%\" fill=\"red\"/></svg>")
        .arg(width)
        .arg(height)
        .toUtf8();
}
}

class TestIconDecoding : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void decodes_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QSize>("expected");
        QTest::newRow("png") << encoded({4, 3}, "PNG") << "icon.png" << QSize(4, 3);
        QTest::newRow("png without a suffix") << encoded({5, 5}, "PNG") << "icon" << QSize(5, 5);
        QTest::newRow("svg at its own size") << svg(24, 16) << "icon.svg" << QSize(24, 16);
        QTest::newRow("largest admitted png") << encoded({4096, 4096}, "PNG") << "icon.png" << QSize(4096, 4096);
        // Claims of gigabytes are refused from the header, before any pixel is allocated.
        QTest::newRow("png claiming 30000 by 30000") << claimingPng(30000, 30000) << "icon.png" << QSize();
        QTest::newRow("png claiming one pixel too many") << claimingPng(4097, 4096) << "icon.png" << QSize();
        // A scalable image is rendered down to fit, its aspect kept.
        QTest::newRow("svg claiming 60000 by 60000") << svg(60000, 60000) << "icon.svg" << QSize(4096, 4096);
        QTest::newRow("svg claiming 80000 by 20000") << svg(80000, 20000) << "icon.svg" << QSize(8192, 2048);
        // A GIF's first frame may be tiny while its logical screen, which is what gets allocated, is huge.
        QTest::newRow("gif with a huge screen") << QByteArray("GIF89a\x3c\x21\x2d\x2d\x80\x00\x00\xff\x00\x00\x00\x00\x00"
                                                              "!\xf9\x04\x01\x00\x00\x00\x00,\x00\x00\x00\x00\x01\x00\x01\x00"
                                                              "\x00\x02\x02D\x01\x00;", 43)
                                                << "icon.gif" << QSize();
        QTest::newRow("gif") << encodedGif() << "icon.gif" << QSize(1, 1);
        QTest::newRow("garbage") << QByteArray("\xff\xd8\xff not an image") << "icon.jpg" << QSize();
        QTest::newRow("nothing") << QByteArray() << "icon.png" << QSize();
    }

    void decodes()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, fileName);
        QFETCH(QSize, expected);
        const QImage image = Icon::decodeDownload(bytes, fileName);
        QCOMPARE(image.isNull(), !expected.isValid());
        if (expected.isValid()) {
            QCOMPARE(image.size(), expected);
        }
        QVERIFY(qint64(image.width()) * image.height() <= Icon::maximumDownloadPixels);
        if (!image.isNull()) {
            QCOMPARE(image.pixelColor(0, 0).red(), 255);
        }
    }
};

QTEST_MAIN(TestIconDecoding)
#include "tst_icondecoding.moc"

// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#ifndef ICONIMAGEREADER_H
#define ICONIMAGEREADER_H

#include <QByteArray>
#include <QImage>

class QIODevice;

/**
 * Reads images from files and downloads of unknown origin within a bound on their pixels, so that
 * a small file claiming a huge size cannot exhaust the memory. Images within the bound are read
 * exactly as QImageReader reads them; larger ones are scaled down while they are read where the
 * format decodes a scaled image row by row (or renders it, for vector formats), and refused
 * where it would decode them whole first.
 */
class IconImageReader
{
public:
    static QImage read(QIODevice *device, const QByteArray &format, qint64 maximumPixels);
    static QImage readFile(const QString &path, qint64 maximumPixels);
};

#endif

#ifndef LUMORANA_TEST_GENERATEDIMAGES_H
#define LUMORANA_TEST_GENERATEDIMAGES_H

#include <QByteArray>
#include <QRgb>

namespace LumoranaTest
{
// An RGB PNG file of two colours, the left half in the first, the right half in the second: its
// rows repeat, so that a file of about a thousandth of the pixel data decodes to as many pixels
// as wanted (8192 by 8192: 0.9 MB of file, 256 MB decoded).
QByteArray halvesPng(int width, int height, QRgb left, QRgb right);
}

#endif

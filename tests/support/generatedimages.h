// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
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
// The same with a palette and one bit per pixel (the width a multiple of 16): 16000 by 16000
// pixels in 32 KB of file, which Qt decodes whole even when asked for a scaled image.
QByteArray halvesIndexedPng(int width, int height, QRgb left, QRgb right);
}

#endif

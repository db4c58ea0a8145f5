// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
// The bytes of an icon download, as Icon decodes them: the format is guessed from the file name of
// the URL (chosen by the first byte), then from the content. Whatever arrives, the result is a
// null image or one no larger than an icon download may be.
#include "fuzzsupport.h"
#include "icon.h"

namespace
{
const char *const fileNames[] = {"icon.png", "icon.svg", "icon.jpg", "icon.gif", "icon.bmp", "icon.ico",
                                 "icon.xpm", "icon.webp", "icon.tiff", "icon.tga", "icon", "icon.tar.gz",
                                 "icon.svgz", "icon.pbm", "icon.mng", "icon.wbmp"};
}

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    FuzzSupport::ensureApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzSupport::Input input(data, size);
    const QString fileName = QLatin1String(fileNames[input.byte() % (sizeof(fileNames) / sizeof(fileNames[0]))]);
    const QImage image = Icon::decodeDownload(input.rest(), fileName);
    if (!image.isNull()) {
        FUZZ_CHECK(qint64(image.width()) * image.height() <= Icon::maximumDownloadPixels);
    }
    return 0;
}

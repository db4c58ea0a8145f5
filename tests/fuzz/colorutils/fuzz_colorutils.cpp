// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
// ColorUtils adjustments from outside JSON: the text is parsed by the script engine's JSON.parse
// (never evaluated as code) and handed to adjustColor and scaleColor as the JavaScript object
// QML would pass. A "balance" number also drives the interpolation and tint operations.
#include "colorutils.h"
#include "fuzzsupport.h"

#include <QJSEngine>

#include <cmath>

namespace
{
void checkChannels(const QColor &color)
{
    if (!color.isValid()) {
        return;
    }
    for (int channel : {color.red(), color.green(), color.blue(), color.alpha()}) {
        FUZZ_CHECK(channel >= 0 && channel <= 255);
    }
}

bool hasRgb(const QJSValue &adjustments)
{
    if (!adjustments.isObject()) {
        return false;
    }
    for (const char *key : {"red", "green", "blue"}) {
        const QJSValue v = adjustments.property(QLatin1String(key));
        const double d = v.toNumber();
        if (!v.isUndefined() && !v.isNull() && std::isfinite(d) && d != 0) {
            return true;
        }
    }
    return false;
}
}

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    FuzzSupport::ensureApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzSupport::Input input(data, size);
    const QColor color(input.byte(), input.byte(), input.byte(), input.byte());
    const QColor other(input.byte(), input.byte(), input.byte(), input.byte());
    const QString json = QString::fromUtf8(input.rest());

    // An engine of its own for every input: the script heap is gone with it, so what is left
    // after an input is what the code under test kept.
    QJSEngine engine;
    QJSEngine *e = &engine;
    QJSValue parse = e->globalObject().property(QStringLiteral("JSON")).property(QStringLiteral("parse"));
    QJSValue adjustments = parse.call({json});
    if (adjustments.isError()) {
        // Not JSON: the operations still take whatever QML could hand them, here the text itself.
        adjustments = QJSValue(json);
    }

    const QColor adjusted = ColorUtils::adjustColor(color, adjustments);
    checkChannels(adjusted);
    const QColor scaled = ColorUtils::scaleColor(color, adjustments);
    checkChannels(scaled);
    if (hasRgb(adjustments)) {
        // Offsets and shifts of channels are clamped, never invalid.
        FUZZ_CHECK(adjusted.isValid());
        FUZZ_CHECK(scaled.isValid());
    }

    const QJSValue balanceValue = adjustments.isObject() ? adjustments.property(QStringLiteral("balance")) : QJSValue();
    const double balance = balanceValue.isNumber() ? balanceValue.toNumber() : 0.5;
    const QColor mixed = ColorUtils::linearInterpolation(color, other, balance);
    checkChannels(mixed);
    if (balance >= 0 && balance <= 1) {
        FUZZ_CHECK(mixed.isValid());
    }
    checkChannels(ColorUtils::tintWithAlpha(color, other, balance));
    checkChannels(ColorUtils::alphaBlend(color, other));
    FUZZ_CHECK(std::isfinite(ColorUtils::chroma(adjusted)));
    const double gray = ColorUtils::grayForColor(scaled);
    FUZZ_CHECK(gray >= 0 && gray <= 1);
    return 0;
}

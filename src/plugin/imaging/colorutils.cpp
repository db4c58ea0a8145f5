// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#include "colorutils.h"
#include "loggingcategory.h"

#include <QtMath>

#include <cmath>

namespace
{
// Zero means "leave this component alone", so a key set to 0 reads the same as a missing one.
struct Adjustments {
    double red = 0;
    double green = 0;
    double blue = 0;
    double hue = 0;
    double saturation = 0;
    double value = 0;
    double alpha = 0;

    bool hasRgb() const
    {
        return red != 0 || green != 0 || blue != 0;
    }
    bool hasHsv() const
    {
        return hue != 0 || saturation != 0 || value != 0;
    }
};

// A missing key, or one that is not a finite number, counts as no adjustment.
double numberOf(const QJSValue &object, const QString &key, double fallback = 0)
{
    const QJSValue v = object.property(key);
    // Null would convert to the number 0 and displace the fallback, which matters for "lightness",
    // whose fallback is the "value" already read.
    if (v.isUndefined() || v.isNull()) {
        return fallback;
    }
    const double d = v.toNumber();
    return std::isfinite(d) ? d : fallback;
}

// Anything that is not an object gives all zeros.
Adjustments parseAdjustments(const QJSValue &object)
{
    Adjustments a;
    if (!object.isObject()) {
        return a;
    }
    a.red = numberOf(object, QStringLiteral("red"));
    a.green = numberOf(object, QStringLiteral("green"));
    a.blue = numberOf(object, QStringLiteral("blue"));
    a.hue = numberOf(object, QStringLiteral("hue"));
    a.saturation = numberOf(object, QStringLiteral("saturation"));
    a.value = numberOf(object, QStringLiteral("value"));
    // "lightness" is the name people expect for the same component; it wins over "value".
    a.value = numberOf(object, QStringLiteral("lightness"), a.value);
    a.alpha = numberOf(object, QStringLiteral("alpha"));
    // This is only reported. Both callers test hasRgb() first, so the RGB values are applied and
    // the HSV ones ignored.
    if (a.hasRgb() && a.hasHsv()) {
        qCCritical(LumoranaLog) << "It is an error to have both RGB and HSL values in an adjustment.";
    }
    return a;
}

// Reports and changes nothing; the bounds themselves are allowed. Callers must still clamp the
// value before it reaches a colour.
void checkRange(double value, double bound, const char *message)
{
    if (value < -bound || value > bound) {
        qCCritical(LumoranaLog) << message;
    }
}

// Every component but the hue, in the order they are reported.
void checkRanges(const Adjustments &a, double bound)
{
    checkRange(a.red, bound, "Red is out of bounds");
    checkRange(a.green, bound, "Green is out of bounds");
    checkRange(a.blue, bound, "Blue is out of bounds");
    checkRange(a.saturation, bound, "Saturation is out of bounds");
    checkRange(a.value, bound, "Value is out of bounds");
    checkRange(a.alpha, bound, "Alpha is out of bounds");
}

// The callable gets the current component and its adjustment, and must return an int within 0 to
// 255, since the result goes straight into the QColor setters.
template<typename Change>
void changeRgb(QColor &color, const Adjustments &a, Change change)
{
    color.setRed(change(color.red(), a.red));
    color.setGreen(change(color.green(), a.green));
    color.setBlue(change(color.blue(), a.blue));
}

// Converts to int without undefined behaviour for huge values; anything beyond the bounds is out
// of every colour range anyway, so QColor still sees an out-of-range value.
int truncated(double value)
{
    return int(qBound(-1024.0, value, 1024.0));
}

// Moves a component towards 255 (positive percentages) or 0 (negative ones).
int shifted(int component, double percent)
{
    // The percentage applies to the distance left to the end it moves towards: 100 at 50 percent
    // gives 100 + 0.5 * 155 = 177 after truncation, and at -50 percent gives 50.
    const double f = qBound(-100.0, percent, 100.0) / 100.0;
    const double x = f > 0 ? component + f * (255 - component) : component + f * component;
    return int(qBound(0.0, x, 255.0));
}

// Near black the curve is a straight line, above that a power. The branches meet at 0.04045, where
// both give about 0.0031.
double linearisedValue(double v)
{
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

// Palettes linearise millions of 8-bit channels; the table holds exactly what the formula gives.
struct LinearTable {
    double values[256];
    LinearTable()
    {
        for (int i = 0; i < 256; ++i) {
            values[i] = linearisedValue(i / 255.0);
        }
    }
};

// The sRGB transfer function of one 16-bit channel.
double linearised(quint16 channel)
{
    // Built on the first call and shared from then on; C++ guarantees that a static local is
    // initialised once even with several threads.
    static const LinearTable table;
    // An 8-bit channel widens to 16 bits as v * 257, so multiples of 257 are exactly the table's
    // entries: 32896 is 128 * 257, and 32896 / 65535 equals 128 / 255. Other values need the
    // formula.
    return channel % 257 == 0 ? table.values[channel / 257] : linearisedValue(channel / 65535.0);
}

// The cube root grows infinitely steep at zero, so small values use a line instead; at the
// threshold both branches give about 0.207.
double labF(double t)
{
    return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116.0;
}

// Black with alpha 0. QColor compares every component, so a red with alpha 0 does not equal it.
const QColor transparent(Qt::transparent);
}

ColorUtils::Brightness ColorUtils::brightnessForColor(const QColor &color)
{
    return grayForColor(color) > 0.5 ? Light : Dark;
}

// The weights add up to 1, so the result runs from 0 to 1. It works on the encoded channels and
// ignores alpha; luminance() linearises first, so grey 128 is about 0.5 here but about 0.22 there.
qreal ColorUtils::grayForColor(const QColor &color)
{
    return (0.299 * color.red() + 0.587 * color.green() + 0.114 * color.blue()) / 255.0;
}

QColor ColorUtils::alphaBlend(const QColor &foreground, const QColor &background)
{
    const int af = foreground.alpha();
    // Besides being a shortcut, this keeps the divisor a below from being zero when both colours
    // are fully transparent.
    if (af == 0) {
        return background;
    }
    // The background counts only as far as the foreground lets it through. White at alpha 128 over
    // opaque black gives wb = 127 and a = 255, so each channel becomes 128 * 255 / 255 = 128.
    const int wb = background.alpha() * (255 - af) / 255;
    const int a = af + wb;
    auto blend = [af, wb, a](int f, int b) {
        return (af * f + wb * b) / a;
    };
    return QColor(blend(foreground.red(), background.red()), blend(foreground.green(), background.green()),
                  blend(foreground.blue(), background.blue()), a);
}

QColor ColorUtils::linearInterpolation(const QColor &one, const QColor &two, double balance)
{
    // Mixing with transparent black would darken the other colour on the way, so its RGB is kept
    // and only alpha fades: alpha 200 at balance 0.25 gives 50.
    if (one == transparent) {
        return QColor(two.red(), two.green(), two.blue(), truncated(two.alpha() * balance));
    }
    if (two == transparent) {
        return QColor(one.red(), one.green(), one.blue(), truncated(one.alpha() * (1 - balance)));
    }
    // A balance outside 0 to 1 extrapolates; the clamp keeps the result in the range fromHsvF
    // accepts.
    auto mix = [balance](double a, double b) {
        return qBound(0.0, a + (b - a) * balance, 1.0);
    };
    // An achromatic colour reports hue -1 and borrows the other colour's hue, so grey to blue does
    // not pass through unrelated hues. If neither has one, qMax settles on 0.
    const double h1 = qMax(one.hsvHueF() > 0 ? one.hsvHueF() : two.hsvHueF(), 0.0);
    const double h2 = qMax(two.hsvHueF() > 0 ? two.hsvHueF() : one.hsvHueF(), 0.0);
    // The hue moves linearly between the two numbers, not by the shorter way round: 0.9 to 0.1
    // passes 0.5 halfway.
    double hue = std::fmod(h1 + (h2 - h1) * balance, 1.0);
    if (!std::isfinite(hue)) {
        hue = 0;
    } else if (hue < 0) {
        // A balance below 0 runs the hue backwards; it wraps round the circle like any other.
        hue += 1;
    }
    return QColor::fromHsvF(hue, mix(one.hsvSaturationF(), two.hsvSaturationF()), mix(one.valueF(), two.valueF()),
                            mix(one.alphaF(), two.alphaF()));
}

QColor ColorUtils::adjustColor(const QColor &color, const QJSValue &adjustments)
{
    const Adjustments adj = parseAdjustments(adjustments);
    checkRange(adj.hue, 360, "Hue is out of bounds");
    checkRanges(adj, 255);

    QColor copy = color;
    if (adj.alpha != 0) {
        copy.setAlpha(truncated(adj.alpha));
    }
    if (!adj.hasRgb()) {
        if (!adj.hasHsv()) {
            return copy;
        }
        // A hue turned below 0 wraps round the circle; only an achromatic colour whose hue is
        // left alone keeps the hue -1 that means "none".
        double hue = std::fmod(adj.hue + copy.hsvHue(), 360.0);
        // fmod keeps the sign: hue 30 turned by -50 gives -20, which becomes 340. An achromatic
        // colour turned by -50 gives -51, which becomes 309.
        if (hue < -1 || (hue < 0 && copy.hsvHue() >= 0)) {
            hue += 360;
        }
        copy.setHsl(int(hue), truncated(adj.saturation + copy.hsvSaturation()), truncated(adj.value + copy.value()),
                    copy.alpha());
        return copy;
    }
    changeRgb(copy, adj, [](int component, double by) {
        return int(qBound(0.0, component + by, 255.0));
    });
    return copy;
}

QColor ColorUtils::scaleColor(const QColor &color, const QJSValue &adjustments)
{
    const Adjustments adj = parseAdjustments(adjustments);
    checkRanges(adj, 100);
    // A hue is an angle with no end to scale towards, so it is reported and the colour's own hue
    // is kept.
    if (adj.hue != 0) {
        qCCritical(LumoranaLog) << "Hue cannot be scaled";
    }

    QColor copy = color;
    if (!adj.hasRgb()) {
        copy.setHsl(copy.hsvHue(), shifted(copy.hsvSaturation(), adj.saturation), shifted(copy.value(), adj.value),
                    shifted(copy.alpha(), adj.alpha));
    } else {
        changeRgb(copy, adj, shifted);
    }
    return copy;
}

QColor ColorUtils::tintWithAlpha(const QColor &targetColor, const QColor &tintColor, double alpha)
{
    const double t = tintColor.alphaF() * alpha;
    // qFuzzyCompare is relative and does not work against zero, hence qFuzzyIsNull for the other
    // end. Both ends return the given colour unchanged, without rounding.
    if (qFuzzyCompare(t, 1.0)) {
        return tintColor;
    }
    if (qFuzzyIsNull(t)) {
        return targetColor;
    }
    // Opaque red at alpha 0.25 over opaque white gives t = 0.25, so green and blue become 0.75 and
    // red stays 1.
    auto mix = [t](double tint, double target) {
        return tint * t + target * (1 - t);
    };
    return QColor::fromRgbF(mix(tintColor.redF(), targetColor.redF()), mix(tintColor.greenF(), targetColor.greenF()),
                            mix(tintColor.blueF(), targetColor.blueF()), t + (1 - t) * targetColor.alphaF());
}

// Goes from sRGB through linear light and XYZ to the a* and b* axes of CIELAB, and returns the
// distance from the grey axis. Lightness is not needed for that, and alpha is ignored.
qreal ColorUtils::chroma(const QColor &color)
{
    const QRgba64 c = color.rgba64();
    const double r = linearised(c.red());
    const double g = linearised(c.green());
    const double b = linearised(c.blue());
    // The divisors are the XYZ values of white, so white gives x, y and z of about 1 and a chroma
    // close to 0.
    const double x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047;
    const double y = 0.2126 * r + 0.7152 * g + 0.0722 * b;
    const double z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883;
    const double fy = labF(y);
    const double aStar = 500 * (labF(x) - fy);
    const double bStar = 200 * (fy - labF(z));
    return std::sqrt(aStar * aStar + bStar * bStar);
}

// Uses the same weights as y in chroma(); the two must stay in step.
qreal ColorUtils::luminance(const QColor &color)
{
    const QRgba64 c = color.rgba64();
    return 0.2126 * linearised(c.red()) + 0.7152 * linearised(c.green()) + 0.0722 * linearised(c.blue());
}

// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#include "colorutils.h"

#include <messagecatcher.h>
#include <testcompat.h>

#include <QGuiApplication>
#include <QJSEngine>
#include <QTest>


namespace
{
// HSL and HSV round trips go through Qt's 16-bit channels; one step of difference is rounding.
bool closeTo(const QColor &actual, const QColor &expected)
{
    // Compares the 8-bit channels and alpha, not validity. An invalid QColor reads as opaque black
    // here, so callers check isValid() as well.
    return qAbs(actual.red() - expected.red()) <= 1 && qAbs(actual.green() - expected.green()) <= 1
        && qAbs(actual.blue() - expected.blue()) <= 1 && qAbs(actual.alpha() - expected.alpha()) <= 1;
}

// Gives the failure text, such as "177,50,200,255". The suffix is needed because an invalid colour
// prints the same numbers as opaque black.
QByteArray describe(const QColor &c)
{
    return QByteArray::number(c.red()) + ',' + QByteArray::number(c.green()) + ',' + QByteArray::number(c.blue()) + ','
        + QByteArray::number(c.alpha()) + (c.isValid() ? "" : " (invalid)");
}
}

// Checks the static functions of ColorUtils against tables: a slot ending in _data fills the rows,
// and the slot of the same name without that ending runs once for a row. The adjusting and scaling
// tables share their columns and go through runAdjustment(). Expected values are written out as
// numbers, so a change of formula, rounding or message order in ColorUtils shows up as a failing
// row.
class TestColorUtils : public QObject
{
    Q_OBJECT

    QJSEngine m_js;

    // The parentheses make the text an expression. Without them "{red: 10}" would be a block with
    // a label and evaluate to 10, and a record with two entries would be a syntax error. The value
    // belongs to m_js, which lives as long as the test object.
    QJSValue object(const QString &js)
    {
        return m_js.evaluate(QLatin1Char('(') + js + QLatin1Char(')'));
    }

    // Runs one row of an adjustment table: the colour, the JavaScript record, the expected
    // colour and the exact critical messages.
    void runAdjustment(QColor (*operation)(const QColor &, const QJSValue &))
    {
        // QFETCH looks the columns up by name in the current row, so it works in this helper as
        // long as both tables use these four names.
        QFETCH(QColor, color);
        QFETCH(QString, adjustments);
        QFETCH(QColor, expected);
        QFETCH(QStringList, messages);
        // Must exist before the operation runs, or its messages would be missed.
        LumoranaTest::MessageCatcher catcher;
        const QJSValue value = object(adjustments);
        // Catches a misspelt record in the table: evaluate() returns the syntax error as a value
        // instead of failing.
        QVERIFY(!value.isError());
        const QColor result = operation(color, value);
        QVERIFY2(result.isValid() && closeTo(result, expected), describe(result));
        // Compares number, text and order. An empty list in the row therefore demands that no
        // critical message was printed.
        QCOMPARE(catcher.messages(QtCriticalMsg), messages);
    }

private Q_SLOTS:
    // The first two rows sit on either side of the boundary: 128 / 255 = 0.50196 is light and 127
    // / 255 = 0.49804 is dark.
    void brightness_data()
    {
        QTest::addColumn<QColor>("color");
        QTest::addColumn<double>("gray");
        QTest::addColumn<ColorUtils::Brightness>("brightness");
        QTest::newRow("gray 128") << QColor(128, 128, 128) << 0.50196078 << ColorUtils::Light;
        QTest::newRow("gray 127") << QColor(127, 127, 127) << 0.49803922 << ColorUtils::Dark;
        QTest::newRow("white") << QColor(Qt::white) << 1.0 << ColorUtils::Light;
        QTest::newRow("black") << QColor(Qt::black) << 0.0 << ColorUtils::Dark;
        // Green weighs most: 0.299 * 10 + 0.587 * 200 + 0.114 * 30 over 255.
        QTest::newRow("green") << QColor(10, 200, 30) << 0.48552941 << ColorUtils::Dark;
    }
    void brightness()
    {
        QFETCH(QColor, color);
        QFETCH(double, gray);
        QFETCH(ColorUtils::Brightness, brightness);
        QVERIFY2(qAbs(ColorUtils::grayForColor(color) - gray) < 1e-7, QByteArray::number(ColorUtils::grayForColor(color)));
        QCOMPARE(ColorUtils::brightnessForColor(color), brightness);
    }

    void alphaBlend_data()
    {
        QTest::addColumn<QColor>("foreground");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<QColor>("expected");
        QTest::newRow("opaque foreground") << QColor(10, 20, 30) << QColor(Qt::white) << QColor(10, 20, 30);
        QTest::newRow("invisible foreground") << QColor(255, 0, 0, 0) << QColor(1, 2, 3, 40) << QColor(1, 2, 3, 40);
        // Over an opaque background the result is opaque: red is (255 * 128 + 255 * 127) / 255 =
        // 255, green and blue are 255 * 127 / 255 = 127.
        QTest::newRow("half red over white") << QColor(255, 0, 0, 128) << QColor(Qt::white) << QColor(255, 127, 127, 255);
        // wb = 128 * 127 / 255 = 63, A = 191; red (63 * 255) / 191, blue (128 * 255) / 191.
        QTest::newRow("both translucent") << QColor(0, 0, 255, 128) << QColor(255, 0, 0, 128) << QColor(84, 0, 170, 191);
        QTest::newRow("over nothing") << QColor(0, 255, 0, 100) << QColor(Qt::transparent) << QColor(0, 255, 0, 100);
    }
    void alphaBlend()
    {
        QFETCH(QColor, foreground);
        QFETCH(QColor, background);
        QFETCH(QColor, expected);
        const QColor result = ColorUtils::alphaBlend(foreground, background);
        // Exact, without closeTo(), since the expected channels come from whole-number arithmetic.
        // rgba() includes alpha and leaves out how the QColor stores its channels.
        QVERIFY2(result.rgba() == expected.rgba(), describe(result));
    }

    void linearInterpolation_data()
    {
        QTest::addColumn<QColor>("one");
        QTest::addColumn<QColor>("two");
        QTest::addColumn<double>("balance");
        QTest::addColumn<QColor>("expected");
        // A transparent end gives no colour of its own: the result is pure blue and alpha alone
        // moves, 0.25 * 255 = 63.75, cut to 63.
        QTest::newRow("from transparent") << QColor(Qt::transparent) << QColor(Qt::blue) << 0.25 << QColor(0, 0, 255, 63);
        QTest::newRow("to transparent") << QColor(Qt::red) << QColor(Qt::transparent) << 0.25 << QColor(255, 0, 0, 191);
        // Hue is what moves: halfway from 120 to 240 degrees is 180, cyan. Mixing the channels
        // would give a dark teal instead.
        QTest::newRow("green to blue") << QColor(Qt::green) << QColor(Qt::blue) << 0.5 << QColor(0, 255, 255);
        // A hue of exactly 0 counts as missing and takes the other colour's.
        QTest::newRow("red to blue") << QColor(Qt::red) << QColor(Qt::blue) << 0.5 << QColor(0, 0, 255);
        // Black has no hue (-1), which counts as 0: HSV (0, 0.5, 0.5).
        QTest::newRow("black to red") << QColor(Qt::black) << QColor(Qt::red) << 0.5 << QColor(128, 64, 64);
        QTest::newRow("balance 0") << QColor(Qt::green) << QColor(Qt::blue) << 0.0 << QColor(Qt::green);
        QTest::newRow("balance 1") << QColor(Qt::green) << QColor(Qt::blue) << 1.0 << QColor(Qt::blue);
        QTest::newRow("alpha halfway") << QColor(0, 255, 0, 55) << QColor(0, 255, 0, 255) << 0.5 << QColor(0, 255, 0, 155);
        // Hue 0.2 to 0.9 with balance -0.5 runs back to -0.15, which is hue 0.85.
        QTest::newRow("balance -0.5") << QColor(204, 255, 0) << QColor(255, 0, 153) << -0.5 << QColor(255, 0, 230);
        // Components are clamped, so an overshooting balance stays a valid colour.
        QTest::newRow("balance 2") << QColor(0, 128, 0) << QColor(0, 255, 0) << 2.0 << QColor(0, 255, 0);
    }
    void linearInterpolation()
    {
        QFETCH(QColor, one);
        QFETCH(QColor, two);
        QFETCH(double, balance);
        QFETCH(QColor, expected);
        const QColor result = ColorUtils::linearInterpolation(one, two, balance);
        QVERIFY2(result.isValid() && closeTo(result, expected), describe(result));
    }

    void adjustColor_data()
    {
        QTest::addColumn<QColor>("color");
        QTest::addColumn<QString>("adjustments");
        QTest::addColumn<QColor>("expected");
        QTest::addColumn<QStringList>("messages");
        const QColor gray(100, 100, 100);
        const QColor darkRed(100, 0, 0);
        QTest::newRow("red offset") << gray << "{red: 10}" << QColor(110, 100, 100) << QStringList();
        // 250 + 10 and 10 - 20 leave the range and are cut to 255 and 0 without a message: the
        // reports concern the offsets, not the sums.
        QTest::newRow("clamped offsets") << QColor(250, 10, 10) << "{red: 10, green: -20}" << QColor(255, 0, 10) << QStringList();
        QTest::newRow("alpha is set, not offset") << QColor(1, 2, 3, 20) << "{alpha: 100}" << QColor(1, 2, 3, 100) << QStringList();
        QTest::newRow("nothing") << QColor(1, 2, 3, 4) << "{}" << QColor(1, 2, 3, 4) << QStringList();
        QTest::newRow("not an object") << QColor(1, 2, 3) << "42" << QColor(1, 2, 3) << QStringList();
        // With both kinds present the RGB offsets win, the hue is left out and the mixture is
        // reported.
        QTest::newRow("mixed") << gray << "{red: 10, hue: 10}" << QColor(110, 100, 100)
                               << QStringList{QStringLiteral("It is an error to have both RGB and HSL values in an adjustment.")};
        // HSV value becomes HSL lightness: (100, 0, 0) is HSV (0, 255, 100); HSL (0, 255, 50) is (100, 0, 0).
        QTest::newRow("value") << darkRed << "{value: -50}" << QColor(100, 0, 0) << QStringList();
        // Only the lightness is used: 100 - 50 = 50. With the value it would be 130.
        QTest::newRow("lightness wins over value") << darkRed << "{value: 30, lightness: -50}" << QColor(100, 0, 0) << QStringList();
        // HSL (120, 100, 100).
        QTest::newRow("hue and saturation") << darkRed << "{hue: 120, saturation: -155}" << QColor(61, 139, 61) << QStringList();
        // The hue wraps: (400 + 0) mod 360 = 40, HSL (40, 255, 100).
        QTest::newRow("hue out of bounds") << darkRed << "{hue: 400}" << QColor(200, 133, 0)
                                           << QStringList{QStringLiteral("Hue is out of bounds")};
        // Turned backwards the hue wraps: -30 is 330, HSL (330, 255, 100).
        QTest::newRow("hue backwards") << darkRed << "{hue: -30}" << QColor(200, 0, 100) << QStringList();
        // A gray has no hue; given saturation without a hue turn it stays a gray.
        QTest::newRow("gray keeps no hue") << gray << "{saturation: 100}" << gray << QStringList();
        // The text converts to NaN and is passed over in silence, while '10' in the next row
        // converts to a number and counts.
        QTest::newRow("string is no number") << gray << "{red: 'abc'}" << gray << QStringList();
        QTest::newRow("numeric string") << gray << "{red: '10'}" << QColor(110, 100, 100) << QStringList();
        // Infinity is ignored like NaN. The finite 1e300 in the next row is taken, reported and
        // cut to the limit.
        QTest::newRow("infinity") << gray << "{red: Infinity}" << gray << QStringList();
        QTest::newRow("huge offset") << gray << "{blue: 1e300}" << QColor(100, 100, 255)
                                     << QStringList{QStringLiteral("Blue is out of bounds")};
        // The record lists its keys in another order than the messages, so the order must come
        // from the function. The RGB offsets decide the colour (400, 400 and -200 are cut to 255,
        // 255 and 0), yet the HSL entries are still checked and reported.
        QTest::newRow("every report in order")
            << gray << "{alpha: 300, value: 300, saturation: 300, blue: -300, green: 300, red: 300, hue: 400}"
            << QColor(255, 255, 0, 255)
            << QStringList{QStringLiteral("It is an error to have both RGB and HSL values in an adjustment."),
                           QStringLiteral("Hue is out of bounds"),
                           QStringLiteral("Red is out of bounds"),
                           QStringLiteral("Green is out of bounds"),
                           QStringLiteral("Blue is out of bounds"),
                           QStringLiteral("Saturation is out of bounds"),
                           QStringLiteral("Value is out of bounds"),
                           QStringLiteral("Alpha is out of bounds")};
    }
    void adjustColor()
    {
        runAdjustment(&ColorUtils::adjustColor);
    }

    void adjustColorOutOfRange()
    {
        // Saturation 255 + 300 is outside the HSL range: reported, and an invalid colour as Qt has it.
        LumoranaTest::MessageCatcher catcher;
        // Qt's own warning is expected here; the test fails if it does not come. It has to be
        // announced before the call that prints it.
        QTest::ignoreMessage(QtWarningMsg, LumoranaTest::hslRangeWarning());
        const QColor result = ColorUtils::adjustColor(QColor(100, 0, 0), object(QStringLiteral("{saturation: 300}")));
        QVERIFY(!result.isValid());
        QCOMPARE(catcher.messages(QtCriticalMsg), QStringList{QStringLiteral("Saturation is out of bounds")});
    }

    void scaleColor_data()
    {
        QTest::addColumn<QColor>("color");
        QTest::addColumn<QString>("adjustments");
        QTest::addColumn<QColor>("expected");
        QTest::addColumn<QStringList>("messages");
        const QColor c(100, 50, 200);
        const QColor gray(128, 128, 128, 200);
        // 100 + 0.5 * (255 - 100) = 177.5.
        QTest::newRow("red up") << c << "{red: 50}" << QColor(177, 50, 200) << QStringList();
        // Downwards the distance is to 0, not to 255: 100 - 0.5 * 100 = 50.
        QTest::newRow("red down") << c << "{red: -50}" << QColor(50, 50, 200) << QStringList();
        // 50 + 2 * (255 - 50) = 460 is cut to 255, and the percentage over 100 is reported.
        QTest::newRow("beyond 100 percent") << c << "{green: 200}" << QColor(100, 255, 200)
                                            << QStringList{QStringLiteral("Green is out of bounds")};
        // HSV and HSL coincide for grays, so an empty record is the identity for them ...
        QTest::newRow("empty on gray") << gray << "{}" << gray << QStringList();
        // ... but not for pure red: HSV (0, 255, 255) read as HSL is white.
        QTest::newRow("empty on red") << QColor(Qt::red) << "{}" << QColor(Qt::white) << QStringList();
        QTest::newRow("hue") << gray << "{hue: 20}" << gray << QStringList{QStringLiteral("Hue cannot be scaled")};
        // Unlike in adjustColor(), alpha is scaled too: 200 - 0.5 * 200 = 100.
        QTest::newRow("alpha down") << gray << "{alpha: -50}" << QColor(128, 128, 128, 100) << QStringList();
        // Value 128 moves halfway to 0: lightness 64.
        QTest::newRow("value down") << gray << "{value: -50}" << QColor(64, 64, 64, 200) << QStringList();
        QTest::newRow("lightness wins") << gray << "{value: 50, lightness: -50}" << QColor(64, 64, 64, 200) << QStringList();
        QTest::newRow("strings ignored") << gray << "{red: 'x', green: {}}" << gray << QStringList();
        // From black, 101 percent of the way to 255 is 257.55, cut to 255; alpha is at 255
        // already. The hue report comes last here, whereas adjustColor() gives it second.
        QTest::newRow("reports in order")
            << QColor(0, 0, 0) << "{hue: 1, alpha: 101, value: 101, saturation: 101, blue: 101, green: 101, red: 101}"
            << QColor(255, 255, 255)
            << QStringList{QStringLiteral("It is an error to have both RGB and HSL values in an adjustment."),
                           QStringLiteral("Red is out of bounds"),
                           QStringLiteral("Green is out of bounds"),
                           QStringLiteral("Blue is out of bounds"),
                           QStringLiteral("Saturation is out of bounds"),
                           QStringLiteral("Value is out of bounds"),
                           QStringLiteral("Alpha is out of bounds"),
                           QStringLiteral("Hue cannot be scaled")};
    }
    void scaleColor()
    {
        runAdjustment(&ColorUtils::scaleColor);
    }

    void tintWithAlpha_data()
    {
        QTest::addColumn<QColor>("target");
        QTest::addColumn<QColor>("tint");
        QTest::addColumn<double>("alpha");
        // Fractions rather than a QColor, so that the check can be finer than one step of 255.
        QTest::addColumn<QList<double>>("expected");
        QTest::newRow("half black over white") << QColor(Qt::white) << QColor(Qt::black) << 0.5 << QList<double>{0.5, 0.5, 0.5, 1.0};
        QTest::newRow("full tint") << QColor(Qt::white) << QColor(10, 20, 30, 255) << 1.0
                                   << QList<double>{10 / 255.0, 20 / 255.0, 30 / 255.0, 1.0};
        QTest::newRow("no tint") << QColor(1, 2, 3, 4) << QColor(Qt::red) << 0.0
                                 << QList<double>{1 / 255.0, 2 / 255.0, 3 / 255.0, 4 / 255.0};
        // The tint's own alpha scales the factor: 0.5 * 1.0.
        QTest::newRow("translucent tint") << QColor(Qt::white) << QColor(0, 0, 0, 128) << 1.0
                                          << QList<double>{1 - 128 / 255.0, 1 - 128 / 255.0, 1 - 128 / 255.0, 1.0};
        // Channels move straight to the tint, without weighting by the target's alpha of 0: red is
        // 0.5 * 1 = 0.5 and not 1.
        QTest::newRow("over transparent") << QColor(Qt::transparent) << QColor(Qt::red) << 0.5 << QList<double>{0.5, 0, 0, 0.5};
    }
    void tintWithAlpha()
    {
        QFETCH(QColor, target);
        QFETCH(QColor, tint);
        QFETCH(double, alpha);
        QFETCH(QList<double>, expected);
        const QColor result = ColorUtils::tintWithAlpha(target, tint, alpha);
        const QList<double> actual{result.redF(), result.greenF(), result.blueF(), result.alphaF()};
        for (int i = 0; i < 4; ++i) {
            // QColor keeps 16 bits per channel.
            QVERIFY2(qAbs(actual.at(i) - expected.at(i)) <= 1.0 / 65535, describe(result));
        }
    }

    void chromaAndLuminance_data()
    {
        QTest::addColumn<QColor>("color");
        QTest::addColumn<double>("chroma");
        QTest::addColumn<double>("luminance");
        // Gray has a chroma that is tiny but not 0, and so does white; among these rows only black
        // is listed as 0. Code that looks for grays needs a threshold, not a comparison with 0.
        QTest::newRow("gray") << QColor(128, 128, 128) << 0.0069957170 << 0.2158605001;
        // The luminances of red, green and blue are the weights of linear sRGB, 0.2126 + 0.7152 +
        // 0.0722 = 1, which is the value for white.
        QTest::newRow("red") << QColor(Qt::red) << 104.5755184399 << 0.2126;
        QTest::newRow("green") << QColor(Qt::green) << 119.7785362117 << 0.7152;
        QTest::newRow("blue") << QColor(Qt::blue) << 133.8158620162 << 0.0722;
        QTest::newRow("mixed") << QColor(12, 200, 90) << 77.8189872897 << 0.4212490096;
        QTest::newRow("near black") << QColor(10, 10, 10) << 0.0008269556 << 0.0030352698;
        QTest::newRow("black") << QColor(Qt::black) << 0.0 << 0.0;
        QTest::newRow("white") << QColor(Qt::white) << 0.0116620395 << 1.0;
    }
    void chromaAndLuminance()
    {
        QFETCH(QColor, color);
        QFETCH(double, chroma);
        QFETCH(double, luminance);
        QVERIFY2(qAbs(ColorUtils::chroma(color) - chroma) < 1e-6, QByteArray::number(ColorUtils::chroma(color), 'g', 12));
        QVERIFY2(qAbs(ColorUtils::luminance(color) - luminance) < 1e-9, QByteArray::number(ColorUtils::luminance(color), 'g', 12));
    }
};

// Colours and the JavaScript engine need no GUI, so a QCoreApplication is enough. It is created
// before the test object, as the QJSEngine member requires.
QTEST_GUILESS_MAIN(TestColorUtils)
#include "tst_colorutils.moc"

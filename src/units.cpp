// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#include "units.h"
#include "deprecation_p.h"
#include "loggingcategory_p.h"
#include "lumorana_qtcompat_p.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QStyleHints>

#include <cmath>

namespace Lumorana
{
// Derives the grid unit and spacings from the height of the application font and keeps them, with
// durations and wheel lines, behind getters and setters that signal changes. UnitsPrivate stores
// the values; Units recomputes the font-derived ones when the font changes, until one of them is
// set by hand. IconSizes, a child object of Units, reads the same font metrics. A QGuiApplication
// must exist first, because construction reads its font and style hints.
class UnitsPrivate
{
public:
    // Each initialiser builds on earlier ones: a font height of 20.4 gives grid unit 20, small
    // spacing 5, medium 8 (7.5 rounded up) and large 10. IconSizes may only store the pointer
    // here, since the d of Units is not set yet.
    explicit UnitsPrivate(Units *units)
        : fontMetrics(QFontMetricsF(QGuiApplication::font()))
        , gridUnit(int(fontMetrics.height()))
        , smallSpacing(gridUnit / 4)
        , mediumSpacing(int(std::round(smallSpacing * 1.5)))
        , largeSpacing(smallSpacing * 2)
        , wheelScrollLines(QGuiApplication::styleHints()->wheelScrollLines())
        , iconSizes(new IconSizes(units))
    {
    }

    // Must stay declared ahead of gridUnit, and gridUnit ahead of the spacings: members are
    // initialised in declaration order, whatever the initialiser list says.
    QFontMetricsF fontMetrics;
    int gridUnit;
    int smallSpacing;
    int mediumSpacing;
    int largeSpacing;
    int veryLongDuration = 400;
    int longDuration = 200;
    int shortDuration = 100;
    int veryShortDuration = 50;
    int humanMoment = 2000;
    int toolTipDelay = 700;
    int wheelScrollLines;
    IconSizes *iconSizes;
    // Never cleared once set, so from then on a font change leaves all four font-derived measures
    // as they are.
    bool customUnitsSet = false;
    bool customWheelScrollLinesSet = false;
    // Created lazily by fontMetrics(); owned by the Units object through QObject parenting.
    mutable QObject *fontMetricsObject = nullptr;
};

IconSizes::IconSizes(Units *units)
    : QObject(units)
    , m_units(units)
{
}

// Uses the font height, not gridUnit, so a grid unit set by hand does not affect it; 20.4 is cut
// to 20 and then gives 16.
int IconSizes::sizeForLabels() const
{
    return roundedIconSize(int(m_units->d->fontMetrics.height()));
}

// The sizes from here to huge() are repeated as literals in roundedIconSize(), so a change has to
// be made in both places.
int IconSizes::small() const
{
    return 16;
}

int IconSizes::smallMedium() const
{
    return 22;
}

int IconSizes::medium() const
{
    return 32;
}

int IconSizes::large() const
{
    return 48;
}

int IconSizes::huge() const
{
    return 64;
}

int IconSizes::enormous() const
{
    return 128;
}

// Rounds down to a standard size, so the result never exceeds the request: 31 gives 22 and 63
// gives 48. Sizes below 16 or from 64 up pass through, so 100 stays 100.
int IconSizes::roundedIconSize(int size) const
{
    if (size < 16) {
        return size;
    }
    if (size < 22) {
        return 16;
    }
    if (size < 32) {
        return 22;
    }
    if (size < 48) {
        return 32;
    }
    if (size < 64) {
        return 48;
    }
    return size;
}

Units::Units(QObject *parent)
    : QObject(parent)
    , d(std::make_unique<UnitsPrivate>(this))
{
    connect(qGuiApp, LumoranaQt::fontChangedSignal(), this, [this](const QFont &font) {
        d->fontMetrics = QFontMetricsF(font);
        if (d->customUnitsSet) {
            return;
        }
        // Every measure is in place before the first handler reads any of them.
        d->gridUnit = int(d->fontMetrics.height());
        d->smallSpacing = d->gridUnit / 4;
        d->mediumSpacing = int(std::round(d->smallSpacing * 1.5));
        d->largeSpacing = d->smallSpacing * 2;
        Q_EMIT gridUnitChanged();
        Q_EMIT smallSpacingChanged();
        Q_EMIT mediumSpacingChanged();
        Q_EMIT largeSpacingChanged();
        Q_EMIT d->iconSizes->sizeForLabelsChanged();
    });
    // The system setting is followed only while no value has been set by hand.
    connect(QGuiApplication::styleHints(), &QStyleHints::wheelScrollLinesChanged, this, [this](int lines) {
        if (d->customWheelScrollLinesSet || lines == d->wheelScrollLines) {
            return;
        }
        d->wheelScrollLines = lines;
        Q_EMIT wheelScrollLinesChanged();
    });
}

Units::~Units() = default;

qreal Units::devicePixelRatio() const
{
    reportDeprecated("Units.devicePixelRatio", "5.86", "This returns 1 when using Qt HiDPI scaling.");
    const QFont font = QGuiApplication::font();
    return std::max(double(font.pixelSize()) * 0.75 / font.pointSizeF(), 1.0);
}

// The measures share one shape: store a differing value and notify. A measure set by hand stops
// the grid unit and the spacings from following the application font.
#define LUMORANA_UNITS_MEASURE(getter, setter, signal, setsCustomUnits) \
    int Units::getter() const                                           \
    {                                                                   \
        return d->getter;                                               \
    }                                                                   \
    void Units::setter(int value)                                       \
    {                                                                   \
        if (d->getter == value) {                                       \
            return;                                                     \
        }                                                               \
        d->getter = value;                                              \
        d->customUnitsSet = d->customUnitsSet || (setsCustomUnits);     \
        Q_EMIT signal();                                                \
    }

// Only the font-derived measures pass true, so changing a duration leaves font tracking on. Each
// setter changes one value: setGridUnit() does not recompute the spacings.
LUMORANA_UNITS_MEASURE(gridUnit, setGridUnit, gridUnitChanged, true)
LUMORANA_UNITS_MEASURE(smallSpacing, setSmallSpacing, smallSpacingChanged, true)
LUMORANA_UNITS_MEASURE(mediumSpacing, setMediumSpacing, mediumSpacingChanged, true)
LUMORANA_UNITS_MEASURE(largeSpacing, setLargeSpacing, largeSpacingChanged, true)
LUMORANA_UNITS_MEASURE(veryLongDuration, setVeryLongDuration, veryLongDurationChanged, false)
LUMORANA_UNITS_MEASURE(longDuration, setLongDuration, longDurationChanged, false)
LUMORANA_UNITS_MEASURE(shortDuration, setShortDuration, shortDurationChanged, false)
LUMORANA_UNITS_MEASURE(veryShortDuration, setVeryShortDuration, veryShortDurationChanged, false)
LUMORANA_UNITS_MEASURE(humanMoment, setHumanMoment, humanMomentChanged, false)
LUMORANA_UNITS_MEASURE(toolTipDelay, setToolTipDelay, toolTipDelayChanged, false)

#undef LUMORANA_UNITS_MEASURE

int Units::wheelScrollLines() const
{
    reportDeprecated("Units.wheelScrollLines", "5.86", "Use Qt.styleHints.wheelScrollLines instead");
    return d->wheelScrollLines;
}

void Units::setWheelScrollLines(int lines)
{
    // Setting the current value does not count as customising, so later system changes still
    // apply.
    if (d->wheelScrollLines == lines) {
        return;
    }
    d->wheelScrollLines = lines;
    d->customWheelScrollLinesSet = true;
    Q_EMIT wheelScrollLinesChanged();
}

IconSizes *Units::iconSizes() const
{
    return d->iconSizes;
}

// The object is cached once created; without an engine or after a failed creation the result is
// null and nothing is cached, so the next call tries again.
QObject *Units::fontMetrics() const
{
    reportDeprecated("Units.fontMetrics", "5.86", "Create your own FontMetrics object instead.");
    if (d->fontMetricsObject) {
        return d->fontMetricsObject;
    }
    QQmlEngine *engine = qmlEngine(this);
    if (!engine) {
        // Outside an engine there is nothing to create the QML object in.
        return nullptr;
    }
    QQmlComponent component(engine);
    component.setData(QByteArrayLiteral("import QtQuick 2.14\n"
                                        "import org.zeq.lumorana 2.0\n"
                                        "FontMetrics {\n"
                                        "    function roundedIconSize(size) {\n"
                                        "        console.warn(\"Units.fontMetrics.roundedIconSize is deprecated, "
                                        "use Units.iconSizes.roundedIconSize instead.\");\n"
                                        "        return Units.iconSizes.roundedIconSize(size)\n"
                                        "    }\n"
                                        "}\n"),
                      QUrl(QStringLiteral("units.cpp")));
    QObject *object = component.create();
    if (!object) {
        qCWarning(LumoranaLog) << "Could not create the font metrics object:" << component.errorString();
        return nullptr;
    }
    // Parenting makes Units delete the object; the cast is needed because this getter is const.
    object->setParent(const_cast<Units *>(this));
    // Keeps the QML garbage collector from deleting the object while the cached pointer still
    // refers to it.
    QQmlEngine::setObjectOwnership(object, QQmlEngine::CppOwnership);
    d->fontMetricsObject = object;
    return object;
}

int Units::maximumInteger() const
{
    return 2147483647;
}
}

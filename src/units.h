// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#ifndef LUMORANA_UNITS_H
#define LUMORANA_UNITS_H

#include "lumorana_export.h"

#include <QObject>
#include <memory>

namespace Lumorana
{
// Declares the measures that interface code sizes and times itself by, keeping their state behind
// a private object so that only the interface shows here. Units hands out its IconSizes through
// iconSizes(); that object holds a pointer back to its Units and, as a friend, may reach the
// private state there. Measures with a NOTIFY signal can change at run time and QML bindings
// follow them, while CONSTANT ones must keep their value for the life of the object.
class Units;
class UnitsPrivate;

/**
 * The standard icon sizes, grouped under Units.iconSizes.
 */
class LUMORANA_EXPORT IconSizes : public QObject
{
    Q_OBJECT

    // Follows the application font; the standard sizes never change.
    Q_PROPERTY(int sizeForLabels READ sizeForLabels NOTIFY sizeForLabelsChanged FINAL)
    Q_PROPERTY(int small READ small CONSTANT FINAL)
    Q_PROPERTY(int smallMedium READ smallMedium CONSTANT FINAL)
    Q_PROPERTY(int medium READ medium CONSTANT FINAL)
    Q_PROPERTY(int large READ large CONSTANT FINAL)
    Q_PROPERTY(int huge READ huge CONSTANT FINAL)
    Q_PROPERTY(int enormous READ enormous CONSTANT FINAL)

public:
    explicit IconSizes(Units *units);

    // The one size here with a change signal: read it again after sizeForLabelsChanged() instead
    // of keeping a copy.
    int sizeForLabels() const;
    // This and the fixed sizes below have no signal, so a value that varied at run time would
    // leave QML bindings stale.
    int small() const;
    int smallMedium() const;
    int medium() const;
    int large() const;
    int huge() const;
    int enormous() const;

    // Snaps a size down to the nearest standard size between 16 and 48; others stay as they are.
    Q_INVOKABLE int roundedIconSize(int size) const;

Q_SIGNALS:
    void sizeForLabelsChanged();

private:
    // A plain pointer: it deletes nothing and does not turn null by itself when the Units is
    // destroyed.
    Units *m_units;
};

/**
 * Device-independent measures: the grid unit, spacings, durations and icon sizes.
 * Follows the application font until a measure is set explicitly.
 */
class LUMORANA_EXPORT Units : public QObject
{
    Q_OBJECT

    Q_PROPERTY(int gridUnit READ gridUnit WRITE setGridUnit NOTIFY gridUnitChanged FINAL)
    Q_PROPERTY(Lumorana::IconSizes *iconSizes READ iconSizes CONSTANT FINAL)
    Q_PROPERTY(int smallSpacing READ smallSpacing WRITE setSmallSpacing NOTIFY smallSpacingChanged FINAL)
    Q_PROPERTY(int mediumSpacing READ mediumSpacing WRITE setMediumSpacing NOTIFY mediumSpacingChanged FINAL)
    Q_PROPERTY(int largeSpacing READ largeSpacing WRITE setLargeSpacing NOTIFY largeSpacingChanged FINAL)
    Q_PROPERTY(qreal devicePixelRatio READ devicePixelRatio NOTIFY devicePixelRatioChanged FINAL)
    Q_PROPERTY(int veryLongDuration READ veryLongDuration WRITE setVeryLongDuration NOTIFY veryLongDurationChanged FINAL)
    Q_PROPERTY(int longDuration READ longDuration WRITE setLongDuration NOTIFY longDurationChanged FINAL)
    Q_PROPERTY(int shortDuration READ shortDuration WRITE setShortDuration NOTIFY shortDurationChanged FINAL)
    Q_PROPERTY(int veryShortDuration READ veryShortDuration WRITE setVeryShortDuration NOTIFY veryShortDurationChanged FINAL)
    Q_PROPERTY(int humanMoment READ humanMoment WRITE setHumanMoment NOTIFY humanMomentChanged FINAL)
    Q_PROPERTY(int toolTipDelay READ toolTipDelay WRITE setToolTipDelay NOTIFY toolTipDelayChanged FINAL)
    Q_PROPERTY(int wheelScrollLines READ wheelScrollLines NOTIFY wheelScrollLinesChanged FINAL)
    Q_PROPERTY(QObject *fontMetrics READ fontMetrics CONSTANT FINAL)
    Q_PROPERTY(int maximumInteger READ maximumInteger CONSTANT FINAL)

public:
    explicit Units(QObject *parent = nullptr);
    // Must be defined where UnitsPrivate is complete, since the unique_ptr cannot delete an
    // incomplete type.
    ~Units() override;

    int gridUnit() const;
    void setGridUnit(int size);

    int smallSpacing() const;
    void setSmallSpacing(int size);

    int mediumSpacing() const;
    void setMediumSpacing(int size);

    int largeSpacing() const;
    void setLargeSpacing(int size);

    qreal devicePixelRatio() const;

    int veryLongDuration() const;
    void setVeryLongDuration(int duration);

    int longDuration() const;
    void setLongDuration(int duration);

    int shortDuration() const;
    void setShortDuration(int duration);

    int veryShortDuration() const;
    void setVeryShortDuration(int duration);

    int humanMoment() const;
    void setHumanMoment(int duration);

    int toolTipDelay() const;
    void setToolTipDelay(int delay);

    int wheelScrollLines() const;
    // For C++ callers only: the property declares no WRITE, so QML can read and watch the value
    // but not assign it.
    void setWheelScrollLines(int lines);

    // The property is CONSTANT, so this has to return the same object for as long as the Units
    // lives.
    IconSizes *iconSizes() const;
    // Typed as a plain QObject so that this header needs no font metrics type; QML looks its
    // properties up through the meta-object.
    QObject *fontMetrics() const;
    int maximumInteger() const;

Q_SIGNALS:
    // Bindings re-evaluate only on these signals, so a measure that changes for whatever reason
    // needs its own one emitted.
    void gridUnitChanged();
    void smallSpacingChanged();
    void mediumSpacingChanged();
    void largeSpacingChanged();
    void devicePixelRatioChanged();
    void veryLongDurationChanged();
    void longDurationChanged();
    void shortDurationChanged();
    void veryShortDurationChanged();
    void humanMomentChanged();
    void toolTipDelayChanged();
    void wheelScrollLinesChanged();

private:
    friend class IconSizes;
    std::unique_ptr<UnitsPrivate> d;
};
}

#endif

// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#ifndef COLORUTILS_H
#define COLORUTILS_H

#include <QColor>
#include <QJSValue>
#include <QObject>

// Stateless colour operations for QML. Bad arguments are reported as critical messages; the
// operation still answers with what it computed.
class ColorUtils : public QObject
{
    Q_OBJECT

public:
    enum Brightness {
        Dark = 0,
        Light = 1,
    };
    Q_ENUM(Brightness)

    using QObject::QObject;

    Q_INVOKABLE static ColorUtils::Brightness brightnessForColor(const QColor &color);
    Q_INVOKABLE static qreal grayForColor(const QColor &color);
    Q_INVOKABLE static QColor alphaBlend(const QColor &foreground, const QColor &background);
    Q_INVOKABLE static QColor linearInterpolation(const QColor &one, const QColor &two, double balance);
    Q_INVOKABLE static QColor adjustColor(const QColor &color, const QJSValue &adjustments);
    Q_INVOKABLE static QColor scaleColor(const QColor &color, const QJSValue &adjustments);
    Q_INVOKABLE static QColor tintWithAlpha(const QColor &targetColor, const QColor &tintColor, double alpha);
    Q_INVOKABLE static qreal chroma(const QColor &color);

    // Relative luminance (the Y of CIE XYZ), 0 to 1.
    static qreal luminance(const QColor &color);
};

#endif

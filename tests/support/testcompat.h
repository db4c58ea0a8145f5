// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#ifndef LUMORANA_TESTCOMPAT_H
#define LUMORANA_TESTCOMPAT_H

// What the tests spell differently on Qt 5.15 and Qt 6, kept here so the tests read the same on both.

#include <QString>
#include <QTest>
#include <QtGlobal>

#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
#include <QPointingDevice>
#else
#include <QTouchDevice>
#endif

namespace LumoranaTest
{
// The device QTest::createTouchDevice() returns and QTest::touchEvent() takes.
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
using TouchDevice = QPointingDevice;
#else
using TouchDevice = QTouchDevice;
#endif

// QColor's warning for HSL components out of range: Qt 5 names the HSV setter in it.
inline const char *hslRangeWarning()
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    return "QColor::setHsl: HSL parameters out of range";
#else
    return "QColor::setHsv: HSV parameters out of range";
#endif
}

// The Qt Quick Controls style Qt uses when none is chosen: Qt 5 leaves it unnamed, Qt 6 names the
// platform's default (Fusion on Linux).
inline QString unchosenControlsStyle()
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    return QStringLiteral("Fusion");
#else
    return QString();
#endif
}

// Qt 5's engine warns when an object that already has a context in one engine is handed to another
// (a singleton shared by engines); Qt 6's says nothing.
inline void ignoreSharedContextWarning()
{
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    QTest::ignoreMessage(QtWarningMsg, "QQmlEngine::setContextForObject(): Object already has a QQmlContext");
#endif
}
}

#endif

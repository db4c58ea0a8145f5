#ifndef LUMORANA_TESTCOMPAT_H
#define LUMORANA_TESTCOMPAT_H

// What the tests spell differently on Qt 5.15 and Qt 6, kept here so the tests read the same on both.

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
}

#endif

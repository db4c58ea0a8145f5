// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
// Off Android the module shows the desktop form: no tablet mode, not mobile, and touch input
// reported only while a touch screen is used.
#include <settings.h>
#include <tabletmodewatcher.h>

#include <QSignalSpy>
#include <QTest>
#include <QWindow>

using Lumorana::TabletModeWatcher;

class TestDesktopForm : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void desktopForm()
    {
        TabletModeWatcher *watcher = TabletModeWatcher::self();
        // The off-screen platform has no touch screen: tablet use is not even possible.
        QVERIFY(!watcher->isTabletModeAvailable());
        QVERIFY(!watcher->isTabletMode());
        Settings *settings = Settings::self();
        QVERIFY(!settings->isMobile());
        QVERIFY(!settings->isTabletModeAvailable());
        QVERIFY(!settings->tabletMode());
        QVERIFY(!settings->hasTransientTouchInput());
    }

    // Touch turns the flag on, touch's own mouse emulation keeps it, a real mouse turns it off.
    void transientTouchInput()
    {
        Settings *settings = Settings::self();
        QWindow window;
        window.resize(200, 200);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QSignalSpy touch(settings, &Settings::hasTransientTouchInputChanged);
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
        QPointingDevice *device = QTest::createTouchDevice();
#else
        QTouchDevice *device = QTest::createTouchDevice();
#endif
        QTest::touchEvent(&window, device).press(0, QPoint(50, 50));
        QTest::touchEvent(&window, device).release(0, QPoint(50, 50));
        QTRY_VERIFY(settings->hasTransientTouchInput());
        QCOMPARE(touch.count(), 1);

        QMouseEvent synthesized(QEvent::MouseMove, QPointF(60, 60), QPointF(60, 60), QPointF(60, 60), Qt::NoButton,
                                Qt::NoButton, Qt::NoModifier, Qt::MouseEventSynthesizedBySystem);
        QCoreApplication::sendEvent(&window, &synthesized);
        QVERIFY(settings->hasTransientTouchInput());

        QTest::mouseMove(&window, QPoint(70, 70));
        QTRY_VERIFY(!settings->hasTransientTouchInput());
        QCOMPARE(touch.count(), 2);
        // Tablet mode stays off throughout: touch now and then is no tablet use.
        QVERIFY(!settings->tabletMode());
    }
};

QTEST_MAIN(TestDesktopForm)
#include "tst_desktopform.moc"

// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#include <QGuiApplication>
#include <QSignalSpy>
#include <QStyleHints>
#include <QTest>
#include <testcompat.h>

#include "scene.h"

namespace
{
int dragDistance()
{
    return QGuiApplication::styleHints()->startDragDistance();
}

// One finger or the mouse, moved in equal horizontal steps.
class Pointer
{
public:
    // A null touch device selects the mouse for press, moves and release alike. Neither pointer is
    // owned, so the window must outlive this object.
    Pointer(QQuickView *window, LumoranaTest::TouchDevice *touch)
        : m_window(window)
        , m_touch(touch)
    {
    }

    void press(const QPoint &pos)
    {
        // Kept in window coordinates, because moveBy() and release() continue from here; press()
        // therefore has to come first.
        m_pos = pos;
        if (m_touch) {
            // The temporary sequence sends its event when it is destroyed at the end of the
            // statement. Press, move and release share finger id 0, so they form one touch.
            QTest::touchEvent(m_window, m_touch).press(0, pos, m_window);
        } else {
            QTest::mousePress(m_window, Qt::LeftButton, {}, pos);
        }
    }
    // Sends one event per step instead of a single jump: moveBy(-10, 6) delivers six moves and
    // ends 60 pixels left of where it began.
    void moveBy(int dx, int steps = 1)
    {
        for (int i = 0; i < steps; ++i) {
            m_pos += QPoint(dx, 0);
            if (m_touch) {
                QTest::touchEvent(m_window, m_touch).move(0, m_pos, m_window);
            } else {
                QTest::mouseMove(m_window, m_pos);
            }
        }
    }
    // Lifts at the last position reached, so the release adds no movement of its own.
    void release()
    {
        if (m_touch) {
            QTest::touchEvent(m_window, m_touch).release(0, m_pos, m_window);
        } else {
            QTest::mouseRelease(m_window, Qt::LeftButton, {}, m_pos);
        }
    }

private:
    QQuickView *m_window;
    LumoranaTest::TouchDevice *m_touch;
    QPoint m_pos;
};
}

class TestColumnViewInput : public QObject
{
    Q_OBJECT

    LumoranaTest::TouchDevice *m_touch = nullptr;

    // Scroll offset of the row: 0 at the first column, 300 once it has snapped to the next one.
    qreal contentX(Scene &scene)
    {
        return scene.view->property("contentX").toReal();
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_touch = QTest::createTouchDevice();
        // With a distance of zero the 5 and 7 steps in thresholds() would be 5 and 7 single
        // pixels, unrelated to any threshold.
        QVERIFY(dragDistance() > 0);
    }

    // Only the mouse depends on acceptsMouse: the touch row drags although the property is false,
    // while the same mouse drag ends at 0 or 300 depending on it.
    void dragTheRow_data()
    {
        QTest::addColumn<bool>("touch");
        QTest::addColumn<bool>("acceptsMouse");
        QTest::addColumn<qreal>("expected");

        QTest::newRow("touch") << true << false << 300.0;
        QTest::newRow("mouse, not accepted") << false << false << 0.0;
        QTest::newRow("mouse, accepted") << false << true << 300.0;
    }

    // A drag on the bare page, ten steps left after the threshold, snaps to the next column.
    void dragTheRow()
    {
        QFETCH(bool, touch);
        QFETCH(bool, acceptsMouse);
        QFETCH(qreal, expected);

        Scene scene("input.qml");
        QVERIFY(scene.isValid());
        scene.view->setProperty("acceptsMouse", acceptsMouse);
        // Both spies are connected before the press, so they see the start of the drag as well as
        // its end.
        QSignalSpy dragging(scene.view, SIGNAL(draggingChanged()));
        QSignalSpy moving(scene.view, SIGNAL(movingChanged()));
        Pointer pointer(&scene.window, touch ? m_touch : nullptr);

        pointer.press(QPoint(700, 300));
        // With a start-drag distance of 10 this is 2 * 10 / 10 + 4 = 6 steps, 60 pixels in all,
        // which is beyond the 30 pixels needed to start a drag.
        pointer.moveBy(-10, 2 * dragDistance() / 10 + 4);
        if (expected > 0) {
            QVERIFY(scene.view->property("dragging").toBool());
            QVERIFY(scene.view->property("moving").toBool());
            QVERIFY(contentX(scene) > 0);
        } else {
            QCOMPARE(contentX(scene), 0.0);
        }
        pointer.release();
        // The snap begins on release, so the offset is polled. Dragging must be over by then, but
        // moving may last a little longer and is polled as well.
        QTRY_COMPARE(contentX(scene), expected);
        QVERIFY(!scene.view->property("dragging").toBool());
        QTRY_VERIFY(!scene.view->property("moving").toBool());
        // Two changes are one switch to true and one back to false; a mouse that is not accepted
        // must cause none.
        QCOMPARE(dragging.count(), expected > 0 ? 2 : 0);
        QCOMPARE(moving.count(), expected > 0 ? 2 : 0);
    }

    void lastStepDecidesTheSnap_data()
    {
        QTest::addColumn<int>("lastStep");
        QTest::addColumn<qreal>("expected");

        QTest::newRow("last step left") << -5 << 300.0;
        QTest::newRow("last step right") << 5 << 0.0;
    }

    void lastStepDecidesTheSnap()
    {
        QFETCH(int, lastStep);
        QFETCH(qreal, expected);

        Scene scene("input.qml");
        QVERIFY(scene.isValid());
        Pointer pointer(&scene.window, m_touch);
        pointer.press(QPoint(700, 300));
        // Far to the left in total; only the direction of the last step counts.
        pointer.moveBy(-10, 2 * dragDistance() / 10 + 12);
        // A distance of 10 gives 14 steps, 140 pixels to the left, and this step makes it 145 or
        // 135. The totals hardly differ, yet the row settles at 300 or at 0.
        pointer.moveBy(lastStep);
        QVERIFY(contentX(scene) > 50);
        pointer.release();
        QTRY_COMPARE(contentX(scene), expected);
    }

    void thresholds_data()
    {
        QTest::addColumn<QPoint>("start");
        QTest::addColumn<int>("halfDistances");
        QTest::addColumn<bool>("drags");

        // One threshold, three start-drag distances, on the view itself and on page contents.
        QTest::newRow("2.5 distances on the view") << QPoint(700, 300) << 5 << false;
        QTest::newRow("2.5 distances on page contents") << QPoint(200, 300) << 5 << false;
        QTest::newRow("3.5 distances on the view") << QPoint(700, 300) << 7 << true;
        QTest::newRow("3.5 distances on page contents") << QPoint(200, 300) << 7 << true;
    }

    void thresholds()
    {
        QFETCH(QPoint, start);
        QFETCH(int, halfDistances);
        QFETCH(bool, drags);

        Scene scene("input.qml");
        QVERIFY(scene.isValid());
        Pointer pointer(&scene.window, m_touch);
        pointer.press(start);
        // For a distance of 10 the step is 5, so 5 steps travel 25 pixels and 7 steps travel 35,
        // on either side of the threshold of 30. The minimum of 1 keeps the pointer moving when
        // the distance is 1 and the division gives 0.
        const int step = qMax(1, dragDistance() / 2);
        pointer.moveBy(-step, halfDistances);
        QCOMPARE(scene.view->property("dragging").toBool(), drags);
        // The row must not creep before the drag starts, so the offset and the dragging flag have
        // to agree.
        QCOMPARE(contentX(scene) > 0, drags);
        pointer.release();
    }

    void dragThroughContentsTakesOver()
    {
        Scene scene("input.qml");
        QVERIFY(scene.isValid());
        QObject *root = scene.window.rootObject();
        QObject *area = root->property("area").value<QObject *>();
        Pointer pointer(&scene.window, m_touch);

        pointer.press(QPoint(250, 300));
        // Shows that the mouse area did get the press; without this, finding it no longer pressed
        // later on would prove nothing.
        QVERIFY(area->property("pressed").toBool());
        QCOMPARE(scene.currentIndex(), 0);
        pointer.moveBy(-10, 3 * dragDistance() / 10 + 6);
        QVERIFY(scene.view->property("dragging").toBool());
        QVERIFY(contentX(scene) > 0);
        // The view took the drag away from the page's mouse area.
        QVERIFY(!area->property("pressed").toBool());
        QVERIFY(root->property("intentions").toInt() >= 1);
        QCOMPARE(root->property("lastDelta").toPointF().y(), 0.0);
        pointer.release();
        QTRY_COMPARE(contentX(scene), 300.0);
    }

    // Counterpart of dragThroughContentsTakesOver(): same press point and same length, but with
    // claim set the mouse area stays pressed.
    void claimedMovementStillMovesTheRow()
    {
        Scene scene("input.qml");
        QVERIFY(scene.isValid());
        QObject *root = scene.window.rootObject();
        QObject *area = root->property("area").value<QObject *>();
        root->setProperty("claim", true);
        Pointer pointer(&scene.window, m_touch);

        pointer.press(QPoint(250, 300));
        // A distance of 10 gives 9 steps. Each one must count as one intention and one move in the
        // area, and the last delta is the -10 of a single step, not the running total of -90.
        const int steps = 3 * dragDistance() / 10 + 6;
        pointer.moveBy(-10, steps);
        QCOMPARE(root->property("intentions").toInt(), steps);
        QCOMPARE(root->property("lastDelta").toPointF(), QPointF(-10, 0));
        // The page's own control keeps receiving the events...
        QVERIFY(area->property("pressed").toBool());
        QCOMPARE(root->property("areaMoves").toInt(), steps);
        // ... and the row follows once the threshold is passed.
        QVERIFY(scene.view->property("dragging").toBool());
        QVERIFY(contentX(scene) > 0);
        pointer.release();
    }

    void preventStealing_data()
    {
        QTest::addColumn<QPoint>("start");
        QTest::addColumn<bool>("areaProperty");

        // This row leaves the mouse area's own property false and relies on the column under the
        // start point; the other row relies on the control alone.
        QTest::newRow("attached on the column") << QPoint(500, 300) << false;
        QTest::newRow("property of the control") << QPoint(200, 300) << true;
    }

    void preventStealing()
    {
        QFETCH(QPoint, start);
        QFETCH(bool, areaProperty);

        Scene scene("input.qml");
        QVERIFY(scene.isValid());
        QObject *area = scene.window.rootObject()->property("area").value<QObject *>();
        area->setProperty("preventStealing", areaProperty);
        Pointer pointer(&scene.window, m_touch);
        pointer.press(start);
        // For a distance of 10 these are 13 steps, 130 pixels, far past the threshold, so distance
        // cannot be the reason that the row stays at 0.
        pointer.moveBy(-10, 3 * dragDistance() / 10 + 10);
        QVERIFY(!scene.view->property("dragging").toBool());
        QCOMPARE(contentX(scene), 0.0);
        if (areaProperty) {
            QVERIFY(area->property("pressed").toBool());
        }
        pointer.release();
    }

    void backAndForwardButtons()
    {
        Scene scene("input.qml");
        QVERIFY(scene.isValid());
        scene.view->setProperty("acceptsMouse", true);
        scene.setCurrentIndex(0);
        const QPoint bare(700, 300);

        // The repeated last value checks the end of the range: another forward click at index 3
        // stays there, as another back click at 0 does below.
        const QList<int> forward = {1, 2, 3, 3};
        for (int expected : forward) {
            QTest::mouseClick(&scene.window, Qt::ForwardButton, {}, bare);
            QCOMPARE(scene.currentIndex(), expected);
        }
        const QList<int> back = {2, 1, 0, 0};
        for (int expected : back) {
            QTest::mouseClick(&scene.window, Qt::BackButton, {}, QPoint(100, 300));
            QCOMPARE(scene.currentIndex(), expected);
        }
    }

    void switchingInputOffEndsTheDrag_data()
    {
        QTest::addColumn<QByteArray>("property");
        QTest::newRow("interactive") << QByteArray("interactive");
        QTest::newRow("acceptsMouse") << QByteArray("acceptsMouse");
    }

    void switchingInputOffEndsTheDrag()
    {
        QFETCH(QByteArray, property);

        Scene scene("input.qml");
        QVERIFY(scene.isValid());
        scene.view->setProperty("acceptsMouse", true);
        // The leading 2 is what the SIGNAL macro puts before a signature, spelled out because the
        // name is built at run time. The spy is created after acceptsMouse became true, so that
        // change is not counted.
        QSignalSpy changed(scene.view, QByteArray("2" + property + "Changed()").constData());
        // This has to be the mouse, since touch drags the row even with acceptsMouse false, as
        // dragTheRow() shows.
        Pointer pointer(&scene.window, nullptr);
        pointer.press(QPoint(700, 300));
        pointer.moveBy(-10, 2 * dragDistance() / 10 + 6);
        QVERIFY(scene.view->property("dragging").toBool());
        // Connected in the middle of the drag, so the one change it counts is the end of it.
        QSignalSpy dragging(scene.view, SIGNAL(draggingChanged()));

        scene.view->setProperty(property.constData(), false);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(dragging.count(), 1);
        QVERIFY(!scene.view->property("dragging").toBool());
        // Not far enough for the next column: back to the first one.
        QTRY_COMPARE(contentX(scene), 0.0);
        // The button is still down, but 50 more pixels must not revive the drag that was ended.
        pointer.moveBy(-10, 5);
        QCOMPARE(contentX(scene), 0.0);
        pointer.release();
    }

    void pressMakesThePageCurrent()
    {
        Scene scene("input.qml");
        QVERIFY(scene.isValid());
        QCOMPARE(scene.currentIndex(), -1);
        // Even a mouse the view does not accept picks the page it presses on.
        QTest::mouseClick(&scene.window, Qt::LeftButton, {}, QPoint(100, 300));
        QCOMPARE(scene.currentIndex(), 0);
        QCOMPARE(contentX(scene), 0.0);
        // A page wholly in sight becomes current without moving the row.
        QTest::mouseClick(&scene.window, Qt::LeftButton, {}, QPoint(400, 300));
        QCOMPARE(scene.currentIndex(), 1);
        // A scroll started by mistake would show only after a moment, so an immediate comparison
        // could miss it.
        QTest::qWait(50);
        QCOMPARE(contentX(scene), 0.0);
    }
};

QTEST_MAIN(TestColumnViewInput)

#include "tst_columnviewinput.moc"

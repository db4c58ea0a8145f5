// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#include <testpackage.h>

#include <QGuiApplication>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickView>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStyleHints>
#include <QTest>
#include <testcompat.h>
#include <QWheelEvent>

#include <cmath>
#include <memory>

// Drives a QML wheel handler attached to a flickable, using synthetic wheel, key, mouse and touch
// input, and checks the resulting content position, signals and event acceptance. init() loads a
// fresh scene through load(), which fills the raw pointers that the helpers and test functions
// share; cleanup() destroys the view and those items with it. Test functions reach the handler and
// flickable by property and method name, so a renamed QML property shows up at run time, not at
// build time. Expected positions rest on a 60 pixel step, a 200 pixel page and a scroll range of
// 800 by 1800, which the loaded scene has to provide.
class TestWheelHandler : public QObject
{
    Q_OBJECT

    LumoranaTest::PackageDir m_package;
    // Created once in initTestCase() and shared by the test functions, so a touch point pressed in
    // one has to be released before it ends.
    LumoranaTest::TouchDevice *m_touch = nullptr;
    // Owns the window, the QML engine and the loaded scene. The raw pointers below point into that
    // scene and are valid only until the next load() or cleanup().
    std::unique_ptr<QQuickView> m_view;
    QQuickItem *m_root = nullptr;
    QQuickItem *m_flickable = nullptr;
    QObject *m_handler = nullptr;

    // Replaces the current view, so a test may call it again after init() to switch scenes. The
    // scene's root must expose "flickable" and "handler" properties. After a false result the item
    // pointers must not be used.
    bool load(const char *file)
    {
        m_view = std::make_unique<QQuickView>();
        // Has to come before setSource(), which resolves the scene's imports while loading it.
        m_view->engine()->addImportPath(LumoranaTest::importPath());
        m_view->setSource(QUrl::fromLocalFile(LumoranaTest::testSourceDir() + QStringLiteral("/wheel/data/") + QLatin1String(file)));
        if (m_view->status() != QQuickView::Ready) {
            qWarning() << m_view->errors();
            return false;
        }
        m_root = m_view->rootObject();
        m_flickable = m_root->property("flickable").value<QQuickItem *>();
        m_handler = m_root->property("handler").value<QObject *>();
        m_view->show();
        // The exposure wait runs only once both objects were found. Input tests need an exposed
        // window, since items are laid out and events delivered relative to it.
        return m_flickable && m_handler && QTest::qWaitForWindowExposed(m_view.get());
    }

    QPointF contentPosition() const
    {
        return QPointF(m_flickable->property("contentX").toReal(), m_flickable->property("contentY").toReal());
    }
    // Writes the properties directly, bypassing the handler, so a test can start from any position
    // without counting as a wheel scroll.
    void setContentPosition(QPointF position)
    {
        m_flickable->setProperty("contentX", position.x());
        m_flickable->setProperty("contentY", position.y());
    }
    // A wheel event as a window system delivers it, at the centre of the window.
    bool sendWheel(QPoint pixelDelta, QPoint angleDelta, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                   Qt::MouseEventSource source = Qt::MouseEventNotSynthesized)
    {
        const QPointF position(100, 100);
        QWheelEvent event(position, m_view->mapToGlobal(position.toPoint()), pixelDelta, angleDelta, Qt::NoButton, modifiers,
                          Qt::NoScrollPhase, false, source);
        // Delivery is synchronous, so position and signal counts can be compared as soon as this
        // returns. The result tells whether something in the scene accepted the event.
        QGuiApplication::sendEvent(m_view.get(), &event);
        return event.isAccepted();
    }
    // Calls a scroll method by name and returns the method's own "did it move" answer. False also
    // results when no method matches the name and the qreal argument.
    bool invoke(const char *method, qreal step)
    {
        bool moved = false;
        const bool called = QMetaObject::invokeMethod(m_handler, method, Q_RETURN_ARG(bool, moved), Q_ARG(qreal, step));
        return called && moved;
    }
    // Looks among the flickable's direct children and matches by class name, so the test needs no
    // header for the type. Returns null when there is none.
    QQuickItem *filterItem() const
    {
        const auto children = m_flickable->childItems();
        for (QQuickItem *child : children) {
            if (child->inherits("WheelFilterItem")) {
                return child;
            }
        }
        return nullptr;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_package.isValid());
        m_touch = QTest::createTouchDevice();
        // The default line count differs between platforms. Three lines at 20 pixels each give the
        // 60 pixel step that the expected values are built on.
        QGuiApplication::styleHints()->setWheelScrollLines(3);
    }

    void init()
    {
        QVERIFY(load("wheel.qml"));
    }

    // The line count is application-wide and outlives the view, so it is put back here even when a
    // test stopped early at a failed check.
    void cleanup()
    {
        m_view.reset();
        QGuiApplication::styleHints()->setWheelScrollLines(3);
    }

    // Both steps are 20 pixels per configured line: 3 lines give 60, 5 give 100, 2 give 40 and 4
    // give 80. The spies also check that a step set explicitly sends no change signal when the
    // platform value changes.
    void stepSizesFollowThePlatform()
    {
        QCOMPARE(m_handler->property("verticalStepSize").toReal(), 60.0);
        QCOMPARE(m_handler->property("horizontalStepSize").toReal(), 60.0);

        QSignalSpy verticalSpy(m_handler, SIGNAL(verticalStepSizeChanged()));
        QSignalSpy horizontalSpy(m_handler, SIGNAL(horizontalStepSizeChanged()));
        m_handler->setProperty("verticalStepSize", 30.0);
        QCOMPARE(verticalSpy.count(), 1);
        // An explicit step is kept when the platform setting changes; the other follows it.
        QGuiApplication::styleHints()->setWheelScrollLines(5);
        QCOMPARE(m_handler->property("verticalStepSize").toReal(), 30.0);
        QCOMPARE(m_handler->property("horizontalStepSize").toReal(), 100.0);
        QCOMPARE(verticalSpy.count(), 1);
        QCOMPARE(horizontalSpy.count(), 1);

        // Zero restores the default and makes the step follow the platform again.
        m_handler->setProperty("verticalStepSize", 0.0);
        QCOMPARE(m_handler->property("verticalStepSize").toReal(), 100.0);
        // The second signal comes from the visible change from 30 to the platform's 100, although
        // the value written was 0.
        QCOMPARE(verticalSpy.count(), 2);
        QGuiApplication::styleHints()->setWheelScrollLines(2);
        QCOMPARE(m_handler->property("verticalStepSize").toReal(), 40.0);

        // Reset from QML works the same way.
        m_handler->setProperty("horizontalStepSize", 25.0);
        QVERIFY(QQmlProperty(m_handler, QStringLiteral("horizontalStepSize")).reset());
        QCOMPARE(m_handler->property("horizontalStepSize").toReal(), 40.0);
        QGuiApplication::styleHints()->setWheelScrollLines(4);
        QCOMPARE(m_handler->property("horizontalStepSize").toReal(), 80.0);

        QSignalSpy modifiersSpy(m_handler, SIGNAL(pageScrollModifiersChanged()));
        m_handler->setProperty("pageScrollModifiers", int(Qt::AltModifier));
        QVERIFY(QQmlProperty(m_handler, QStringLiteral("pageScrollModifiers")).reset());
        QCOMPARE(m_handler->property("pageScrollModifiers").toInt(), int(Qt::ControlModifier | Qt::ShiftModifier));
        // One signal for the change to Alt and one for the reset to Control plus Shift.
        QCOMPARE(modifiersSpy.count(), 2);
    }

    // An angle delta of 120 is one notch and moves the content by one step against the delta's
    // sign: -120 / 120 * 60 gives 60 pixels down. Each row names a start, both deltas, the
    // modifiers and the exact end position.
    void wheelSteps_data()
    {
        QTest::addColumn<QPointF>("start");
        QTest::addColumn<QPoint>("pixelDelta");
        QTest::addColumn<QPoint>("angleDelta");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QPointF>("expected");

        const int none = Qt::NoModifier;
        QTest::newRow("one notch down") << QPointF(0, 0) << QPoint() << QPoint(0, -120) << none << QPointF(0, 60);
        QTest::newRow("two notches down") << QPointF(0, 0) << QPoint() << QPoint(0, -240) << none << QPointF(0, 120);
        QTest::newRow("one notch up") << QPointF(0, 300) << QPoint() << QPoint(0, 120) << none << QPointF(0, 240);
        QTest::newRow("half a notch") << QPointF(0, 0) << QPoint() << QPoint(0, -60) << none << QPointF(0, 30);
        // 20 - 60 would be -40, so the result is held at 0. The next row does the same at the far
        // end, where 1780 + 60 = 1840 is held at 1800.
        QTest::newRow("stops at the top") << QPointF(0, 20) << QPoint() << QPoint(0, 120) << none << QPointF(0, 0);
        QTest::newRow("stops at the end") << QPointF(0, 1780) << QPoint() << QPoint(0, -120) << none << QPointF(0, 1800);
        // With no angle delta the pixel delta is applied one to one, without the step size.
        QTest::newRow("pixel delta alone") << QPointF(0, 0) << QPoint(0, -35) << QPoint() << none << QPointF(0, 35);
        // A touchpad sends both: the notch count decides.
        QTest::newRow("angle delta wins") << QPointF(0, 0) << QPoint(0, -7) << QPoint(0, -120) << none << QPointF(0, 60);
        QTest::newRow("horizontal notch") << QPointF(0, 0) << QPoint() << QPoint(-120, 0) << none << QPointF(60, 0);
        QTest::newRow("horizontal stops at the end") << QPointF(780, 0) << QPoint() << QPoint(-120, 0) << none << QPointF(800, 0);
        // Control or Shift turns a notch into a page, here the 200 pixel viewport height.
        // Fractions scale, so half a notch gives 100, but two notches stay at 200 instead of
        // reaching 400.
        QTest::newRow("control pages") << QPointF(0, 0) << QPoint() << QPoint(0, -120) << int(Qt::ControlModifier) << QPointF(0, 200);
        QTest::newRow("shift pages at most once") << QPointF(0, 0) << QPoint() << QPoint(0, -240) << int(Qt::ShiftModifier) << QPointF(0, 200);
        QTest::newRow("half a page") << QPointF(0, 0) << QPoint() << QPoint(0, -60) << int(Qt::ControlModifier) << QPointF(0, 100);
        QTest::newRow("page up") << QPointF(0, 500) << QPoint() << QPoint(0, 120) << int(Qt::ControlModifier) << QPointF(0, 300);
    }

    void wheelSteps()
    {
        QFETCH(QPointF, start);
        QFETCH(QPoint, pixelDelta);
        QFETCH(QPoint, angleDelta);
        QFETCH(int, modifiers);
        QFETCH(QPointF, expected);

        setContentPosition(start);
        QVERIFY(sendWheel(pixelDelta, angleDelta, Qt::KeyboardModifiers(modifiers)));
        // Written at once, without animation.
        QCOMPARE(contentPosition(), expected);
        // The flickable did not also act on the event.
        QTest::qWait(100);
        QCOMPARE(contentPosition(), expected);
        // Exactly one, because init() runs before each data row and the counter starts anew with
        // the scene.
        QCOMPARE(m_root->property("wheelCount").toInt(), 1);
    }

    void altScrollsHorizontally()
    {
        QVERIFY(sendWheel(QPoint(), QPoint(0, -120), Qt::AltModifier));
        // The event is sent straight to the window and does not pass through the platform's own
        // input handling. On xcb the handler is therefore expected to leave the axis alone, and
        // this vertical delta stays vertical.
        if (QGuiApplication::platformName() == QLatin1String("xcb")) {
            // The window system already sends such events as horizontal ones.
            QCOMPARE(contentPosition(), QPointF(0, 60));
        } else {
            QCOMPARE(contentPosition(), QPointF(60, 0));
        }
    }

    // Margins widen the scroll range: the minimum becomes (-15, -10) and the vertical maximum 1800
    // + 20 = 1820. Both steps overshoot on purpose, so it is the limits that are compared and not
    // the step size.
    void marginsAndOrigin()
    {
        m_flickable->setProperty("topMargin", 10);
        m_flickable->setProperty("leftMargin", 15);
        m_flickable->setProperty("bottomMargin", 20);
        setContentPosition(QPointF(0, 0));
        // One event carries both axes, and each is limited by its own margin: 0 - 60 stops at -15
        // horizontally and at -10 vertically.
        sendWheel(QPoint(), QPoint(120, 120));
        QCOMPARE(contentPosition(), QPointF(-15, -10));
        setContentPosition(QPointF(0, 1790));
        sendWheel(QPoint(), QPoint(0, -120));
        QCOMPARE(contentPosition().y(), 1820.0);
    }

    void devicePixelAlignment()
    {
        const qreal ratio = m_view->devicePixelRatio();
        // The expected values below are worked out for these two ratios only.
        QVERIFY(ratio == 1.0 || ratio == 2.0);
        setContentPosition(QPointF(100, 100));
        // 100 - 10.7 lands on the nearest device pixel; horizontal steps are whole pixels first.
        QVERIFY(invoke("scrollUp", 10.7));
        // 100 - 10.7 = 89.3. At ratio 1 that rounds to 89; at ratio 2 it is 178.6 device pixels,
        // which round to 179, or 89.5.
        QCOMPARE(contentPosition().y(), ratio == 1.0 ? 89.0 : 89.5);
        QVERIFY(invoke("scrollLeft", 10.7));
        // The fraction of a horizontal step is dropped before it is applied: 10.7 counts as 10 and
        // 3.9 as 3, hence 100 - 10 = 90 and then 90 + 3 = 93.
        QCOMPARE(contentPosition().x(), 90.0);
        QVERIFY(invoke("scrollRight", 3.9));
        QCOMPARE(contentPosition().x(), 93.0);

        // A step that rounds back to the same position does not count as a move.
        setContentPosition(QPointF(100, 100));
        QVERIFY(!invoke("scrollDown", 0.2));
        QCOMPARE(contentPosition().y(), 100.0);
        // At ratio 2, 100.4 is 200.8 device pixels and rounds to 201, a move of half a pixel. At
        // ratio 1 it rounds back to 100 and reports no move.
        QCOMPARE(invoke("scrollDown", 0.4), ratio == 2.0);
        QCOMPARE(contentPosition().y(), ratio == 2.0 ? 100.5 : 100.0);
        QVERIFY(!invoke("scrollLeft", 0.9));
        QVERIFY(!invoke("scrollUp", 0));

        // A negative step means the handler's own.
        setContentPosition(QPointF(0, 0));
        QVERIFY(invoke("scrollDown", -1));
        QCOMPARE(contentPosition().y(), 60.0);
        // Called without an argument, the method has to fall back to the handler's own step as
        // well.
        QVERIFY(QMetaObject::invokeMethod(m_handler, "scrollRight"));
        QCOMPARE(contentPosition().x(), 60.0);
    }

    // Alt sends Home, End and the page keys along the horizontal axis, while Up with Alt stays
    // vertical. Rows whose start equals the expected position stand for keys that move nothing;
    // keyNavigation() relies on that equality.
    void keyNavigation_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QPointF>("start");
        QTest::addColumn<QPointF>("expected");

        const int none = Qt::NoModifier;
        const int alt = Qt::AltModifier;
        QTest::newRow("down") << int(Qt::Key_Down) << none << QPointF(0, 0) << QPointF(0, 60);
        QTest::newRow("up") << int(Qt::Key_Up) << none << QPointF(0, 300) << QPointF(0, 240);
        QTest::newRow("up with alt") << int(Qt::Key_Up) << alt << QPointF(0, 300) << QPointF(0, 240);
        QTest::newRow("right") << int(Qt::Key_Right) << none << QPointF(0, 0) << QPointF(60, 0);
        QTest::newRow("left") << int(Qt::Key_Left) << none << QPointF(100, 0) << QPointF(40, 0);
        QTest::newRow("page down") << int(Qt::Key_PageDown) << none << QPointF(0, 0) << QPointF(0, 200);
        QTest::newRow("page up") << int(Qt::Key_PageUp) << none << QPointF(0, 500) << QPointF(0, 300);
        QTest::newRow("end") << int(Qt::Key_End) << none << QPointF(0, 500) << QPointF(0, 1800);
        QTest::newRow("home") << int(Qt::Key_Home) << none << QPointF(300, 500) << QPointF(300, 0);
        QTest::newRow("alt end") << int(Qt::Key_End) << alt << QPointF(0, 500) << QPointF(800, 500);
        QTest::newRow("alt home") << int(Qt::Key_Home) << alt << QPointF(300, 500) << QPointF(0, 500);
        QTest::newRow("alt page down") << int(Qt::Key_PageDown) << alt << QPointF(0, 0) << QPointF(200, 0);
        QTest::newRow("alt page up") << int(Qt::Key_PageUp) << alt << QPointF(500, 0) << QPointF(300, 0);
        // Nothing moves: the key goes on to the parent.
        QTest::newRow("up at the top") << int(Qt::Key_Up) << none << QPointF(0, 0) << QPointF(0, 0);
        QTest::newRow("other key") << int(Qt::Key_A) << none << QPointF(0, 0) << QPointF(0, 0);
    }

    void keyNavigation()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QPointF, start);
        QFETCH(QPointF, expected);

        // Key events go to the item with active focus, so without this the handler would see none
        // of them.
        m_flickable->forceActiveFocus();
        QVERIFY(m_flickable->hasActiveFocus());
        setContentPosition(start);
        QTest::keyClick(m_view.get(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(contentPosition(), expected);
        // Only a key that moved the content is consumed.
        QCOMPARE(m_root->property("keysReachingRoot").toInt(), expected == start ? 1 : 0);

        // The same key again, now with navigation switched off, must leave the content where the
        // first press put it. The "down" row, for instance, stays at 60 and does not go on to 120.
        m_handler->setProperty("keyNavigationEnabled", false);
        QTest::keyClick(m_view.get(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(contentPosition(), expected);
    }

    // Follows one scene through three wheel events, so wheelCount and the position carry over from
    // step to step: 0, then 200 by a Shift page, then 209 by a bare pixel delta, then unchanged.
    void wheelSignal()
    {
        QVERIFY(sendWheel(QPoint(0, -120), QPoint(0, -120), Qt::ShiftModifier));
        QCOMPARE(m_root->property("wheelCount").toInt(), 1);
        QVariantMap wheel = m_root->property("lastWheel").toMap();
        QCOMPARE(wheel.value("x").toReal(), 100.0);
        QCOMPARE(wheel.value("y").toReal(), 100.0);
        QCOMPARE(wheel.value("angleY").toReal(), -120.0);
        // A pixel delta that only repeats the angle delta is no pixel delta.
        QCOMPARE(wheel.value("pixelY").toReal(), 0.0);
        QCOMPARE(wheel.value("modifiers").toInt(), int(Qt::ShiftModifier));
        QCOMPARE(wheel.value("inverted").toBool(), false);
        QCOMPARE(contentPosition(), QPointF(0, 200));

        sendWheel(QPoint(0, -9), QPoint());
        wheel = m_root->property("lastWheel").toMap();
        QCOMPARE(wheel.value("pixelY").toReal(), -9.0);
        QCOMPARE(contentPosition(), QPointF(0, 209));

        // A handler that accepts stops the handler and the flickable alike.
        m_root->setProperty("acceptWheel", true);
        QVERIFY(sendWheel(QPoint(), QPoint(0, -120)));
        QCOMPARE(m_root->property("wheelCount").toInt(), 3);
        // Long enough for a delayed or animated scroll by the flickable to show up in the
        // comparison.
        QTest::qWait(150);
        QCOMPARE(contentPosition(), QPointF(0, 209));
    }

    // Covers the two properties that decide what becomes of a wheel event: scrollFlickableTarget,
    // whether the handler moves the content, and blockTargetWheel, whether the flickable is kept
    // from seeing the event.
    void passingTheWheelOn()
    {
        // Not scrolling but blocking: nothing moves at all.
        m_handler->setProperty("scrollFlickableTarget", false);
        sendWheel(QPoint(), QPoint(0, -120));
        QTest::qWait(150);
        QCOMPARE(contentPosition(), QPointF(0, 0));
        QCOMPARE(m_root->property("wheelCount").toInt(), 1);

        // Neither scrolling nor blocking: the flickable handles the wheel its own way.
        m_handler->setProperty("blockTargetWheel", false);
        sendWheel(QPoint(), QPoint(0, -120));
        // The flickable animates its own wheel scrolling, so the test polls and asks only that the
        // content moved, not how far.
        QTRY_VERIFY(contentPosition().y() > 0);
    }

    void blockingOnlyWhatDidNotMove()
    {
        m_handler->setProperty("blockTargetWheel", false);
        // At the top nothing moves, so a real wheel event goes on to the items below.
        QVERIFY(!sendWheel(QPoint(), QPoint(0, 120)));
        // One synthesized with a pixel delta (kinetic scrolling) is consumed all the same.
        QVERIFY(sendWheel(QPoint(0, 30), QPoint(), Qt::NoModifier, Qt::MouseEventSynthesizedBySystem));
        QCOMPARE(contentPosition(), QPointF(0, 0));
        // With room to move, the handler scrolls and consumes the event even though blocking is
        // off.
        QVERIFY(sendWheel(QPoint(), QPoint(0, -120)));
        QCOMPARE(contentPosition(), QPointF(0, 60));
    }

    // The filter item is enabled only while a wheel scroll is in progress. The test checks its
    // place and size first, then the three ways a scroll ends: by timeout, by a wheel that moves
    // nothing, and by a mouse click.
    void filterItemCoversTheContentWhileScrolling()
    {
        QQuickItem *filter = filterItem();
        QVERIFY(filter);
        const auto children = m_flickable->childItems();
        const int contentIndex = children.indexOf(m_flickable->property("contentItem").value<QQuickItem *>());
        QVERIFY(contentIndex >= 0);
        // Directly after the content item among the children, which at equal z places it just
        // above the content.
        QCOMPARE(children.indexOf(filter), contentIndex + 1);
        QCOMPARE(filter->size(), QSizeF(200, 200));
        m_flickable->setSize(QSizeF(150, 120));
        QCOMPARE(filter->size(), QSizeF(150, 120));

        QVERIFY(!filter->isEnabled());
        sendWheel(QPoint(), QPoint(0, -120));
        QVERIFY(filter->isEnabled());
        // The scroll ends a moment after the last notch.
        QTRY_VERIFY(!filter->isEnabled());
        // A wheel that moves nothing ends it at once.
        sendWheel(QPoint(), QPoint(0, -120));
        QVERIFY(filter->isEnabled());
        // Back to the top by hand, so that the following upward notch has nowhere to go.
        setContentPosition(QPointF(0, 0));
        sendWheel(QPoint(), QPoint(0, 120));
        QVERIFY(!filter->isEnabled());
        // So does a mouse button.
        sendWheel(QPoint(), QPoint(0, -120));
        QVERIFY(filter->isEnabled());
        QTest::mouseClick(m_view.get(), Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
        QVERIFY(!filter->isEnabled());
    }

    void badTargets()
    {
        QQmlComponent rectangle(m_view->engine());
        rectangle.setData("import QtQuick 2.15\nRectangle {}", QUrl());
        std::unique_ptr<QObject> notAFlickable(rectangle.create());
        // Must be set before the assignment that triggers the warning. It also makes the test fail
        // if the warning never comes.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("target must be a QQuickFlickable"));
        QSignalSpy targetSpy(m_handler, SIGNAL(targetChanged()));
        m_handler->setProperty("target", QVariant::fromValue(notAFlickable.get()));
        // A refused target leaves the previous one in place and sends no change signal.
        QCOMPARE(m_handler->property("target").value<QQuickItem *>(), m_flickable);
        QCOMPARE(targetSpy.count(), 0);

        // The target destroyed in the middle of a wheel scroll: everything behaves as without one.
        QPointer<QQuickItem> filter = filterItem();
        QVERIFY(sendWheel(QPoint(), QPoint(0, -120)));
        QVERIFY(filter->isEnabled());
        delete m_flickable;
        m_flickable = nullptr;
        QVERIFY(!m_handler->property("target").value<QQuickItem *>());
        QVERIFY(filter);
        QVERIFY(!invoke("scrollDown", 10));
        sendWheel(QPoint(), QPoint(0, -120));
        // Still one, from the scroll before the deletion: without a target the handler does not
        // emit its wheel signal.
        QCOMPARE(m_root->property("wheelCount").toInt(), 1);
        // The scroll that was under way must still end, although its target is gone.
        QTRY_VERIFY(!filter->isEnabled());

        m_handler->setProperty("target", QVariant::fromValue<QQuickItem *>(nullptr));
        // Neither the target's destruction nor assigning null afterwards counts as a change.
        QCOMPARE(targetSpy.count(), 0);
    }

    void destroyedWhileScrolling()
    {
        sendWheel(QPoint(), QPoint(0, -120));
        QPointer<QQuickItem> filter = filterItem();
        QVERIFY(filter && filter->isEnabled());
        // m_handler dangles from here on and must not be used until the next load() sets it again.
        // Unlike the deletion of the target, this takes the filter item along.
        delete m_handler;
        QVERIFY(!filter);
        // Gives whatever the interrupted scroll left pending time to run after the handler is
        // gone. The wheel event that follows must also get through the scene without it.
        QTest::qWait(500);
        sendWheel(QPoint(), QPoint(0, -120));
    }

    // With mouse filtering on, the kind of the last input decides whether the scroll bars are
    // interactive, and dragging scrolls by touch but not by mouse. The steps build on one another,
    // so their order matters.
    void mouseAndTouchFiltering()
    {
        m_handler->setProperty("filterMouseEvents", true);
        QQuickItem *bar = m_root->property("verticalBar").value<QQuickItem *>();
        QVERIFY(bar);

        // A touch on the content makes the flickable's bars touch-only. (Qt Quick follows a touch
        // with hover events at its point, so a touch on the bar itself would count as hovering it.)
        QVERIFY(bar->property("interactive").toBool());
        const QPoint onBar = bar->mapToScene(QPointF(bar->width() / 2, bar->height() / 2)).toPoint();
        // The temporary touch sequence sends its events when it is destroyed at the end of the
        // statement, so press and release arrive as two separate events.
        QTest::touchEvent(m_view.get(), m_touch).press(0, QPoint(60, 60));
        QTest::touchEvent(m_view.get(), m_touch).release(0, QPoint(60, 60));
        QVERIFY(!bar->property("interactive").toBool());
        // Real mouse input makes them interactive again.
        QTest::mousePress(m_view.get(), Qt::LeftButton, Qt::NoModifier, QPoint(60, 60));
        QTest::mouseRelease(m_view.get(), Qt::LeftButton, Qt::NoModifier, QPoint(60, 60));
        QVERIFY(bar->property("interactive").toBool());

        // Mouse drags do not flick the content.
        setContentPosition(QPointF(0, 0));
        QTest::mousePress(m_view.get(), Qt::LeftButton, Qt::NoModifier, QPoint(60, 150));
        // Moves 110 pixels in steps of 10, far enough that an unfiltered drag would scroll the
        // content. The touch drag below takes the same path, so the only difference is the input
        // device.
        for (int y = 140; y >= 40; y -= 10) {
            QTest::mouseMove(m_view.get(), QPoint(60, y));
        }
        QTest::mouseRelease(m_view.get(), Qt::LeftButton, Qt::NoModifier, QPoint(60, 40));
        QTest::qWait(100);
        QCOMPARE(contentPosition(), QPointF(0, 0));

        // Touch drags still do.
        QTest::touchEvent(m_view.get(), m_touch).press(0, QPoint(60, 60));
        // This tap puts the bars back into their touch state, which the mouse drag before had
        // ended.
        QTest::touchEvent(m_view.get(), m_touch).release(0, QPoint(60, 60));
        QVERIFY(!bar->property("interactive").toBool());
        setContentPosition(QPointF(0, 0));
        QTest::touchEvent(m_view.get(), m_touch).press(0, QPoint(60, 150));
        for (int y = 140; y >= 40; y -= 10) {
            QTest::touchEvent(m_view.get(), m_touch).move(0, QPoint(60, y));
        }
        QTest::touchEvent(m_view.get(), m_touch).release(0, QPoint(60, 40));
        QTRY_VERIFY(contentPosition().y() > 0);

        // While a touch lasts, hovering a bar with the mouse makes the bars interactive again.
        bar->setProperty("hoverEnabled", true);
        QTest::touchEvent(m_view.get(), m_touch).press(0, QPoint(60, 150));
        QVERIFY(!bar->property("interactive").toBool());
        QTest::mouseMove(m_view.get(), onBar);
        QTest::mouseMove(m_view.get(), onBar + QPoint(0, 5));
        QVERIFY(bar->property("interactive").toBool());
        // Ends the touch held since before the mouse moves, so that the shared device carries no
        // pressed point into the next test.
        QTest::touchEvent(m_view.get(), m_touch).release(0, QPoint(60, 150));
    }

    // Here the bars belong to the surrounding scroll view and not to the flickable, so the handler
    // has to find them there. The second load() replaces the scene that init() set up.
    void scrollBarsOfAScrollView()
    {
        QVERIFY(load("scrollview.qml"));
        QQuickItem *vertical = m_root->property("verticalBar").value<QQuickItem *>();
        QVERIFY(vertical);
        // Layout may take a few event loop rounds, and the bar's centre below is useful only once
        // the bar is shown.
        QTRY_VERIFY(vertical->isVisible());

        // The view's bar is found and filtered: a wheel over it steps the flickable at once.
        const QPointF onBar = vertical->mapToScene(QPointF(vertical->width() / 2, vertical->height() / 2));
        QWheelEvent event(onBar, m_view->mapToGlobal(onBar.toPoint()), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QGuiApplication::sendEvent(m_view.get(), &event);
        QCOMPARE(contentPosition(), QPointF(0, 60));
        QTest::qWait(100);
        QCOMPARE(contentPosition(), QPointF(0, 60));

        // Wheel steps work the same over the content.
        QVERIFY(sendWheel(QPoint(), QPoint(0, -120)));
        QCOMPARE(contentPosition(), QPointF(0, 120));
    }

    void rebindWhenMovedIntoAScrollView()
    {
        QVERIFY(load("rebind.qml"));
        QQuickItem *bar = m_root->property("verticalBar").value<QQuickItem *>();
        QVERIFY(bar);
        QTRY_VERIFY(bar->isVisible() && bar->width() > 0);
        const QPointF onBar = bar->mapToScene(QPointF(bar->width() / 2, bar->height() / 2));
        // Guards the premise of the test: the bar has to lie towards the right of the window, so
        // that the wheel events hit it.
        QVERIFY(onBar.x() > 150);
        // Reuses the bar position taken at the start, so the three calls differ only in where the
        // flickable sits in the item tree.
        auto wheelOverBar = [&]() {
            QWheelEvent event(onBar, m_view->mapToGlobal(onBar.toPoint()), QPoint(), QPoint(0, -120), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QGuiApplication::sendEvent(m_view.get(), &event);
        };

        // Outside the view, the view's bar is none of the handler's business.
        wheelOverBar();
        QCOMPARE(contentPosition(), QPointF(0, 0));

        // Moved into the view, the flickable gets the view's bars.
        m_flickable->setParentItem(m_root->property("view").value<QQuickItem *>());
        wheelOverBar();
        QCOMPARE(contentPosition(), QPointF(0, 60));

        // And loses them again when it leaves.
        m_flickable->setParentItem(m_root);
        wheelOverBar();
        // Still 60 and not 120: the last wheel over the bar no longer reached the flickable.
        QCOMPARE(contentPosition(), QPointF(0, 60));
    }
};

// Supplies main() with an application object and runs the private slots as tests. The .moc include
// after it is needed because the Q_OBJECT class is defined in this source file and not in a
// header.
QTEST_MAIN(TestWheelHandler)
#include "tst_wheelhandler.moc"

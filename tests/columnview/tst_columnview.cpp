// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#include <messagecatcher.h>
#include <testpackage.h>

#include <QGuiApplication>
#include <QQmlEngine>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQmlProperty>
#include <QImage>
#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>
#include <QQmlComponent>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "scene.h"

// Deletes the view the first time one of its signals reaches it, as a C++ handler may.
class ViewKiller : public QObject
{
    Q_OBJECT

public:
    // Turns null when the view is destroyed by whatever means, so the test can tell that it died,
    // and a second kill() would delete a null pointer, which does nothing.
    QPointer<QQuickItem> target;
    int calls = 0;

public Q_SLOTS:
    // Runs inside the view's own signal emission, so control returns into the code of an object
    // that no longer exists. The counter belongs to this object, not to the view, and stays
    // readable afterwards.
    void kill()
    {
        ++calls;
        delete target.data();
    }
};

// Reads the view whenever one of its signals arrives and notes what does not agree.
class StateChecker : public QObject
{
    Q_OBJECT

public:
    // A plain pointer: the view has to stay alive for as long as the connections do.
    QQuickItem *target = nullptr;
    int calls = 0;
    QStringList broken;

public Q_SLOTS:
    // Compares four readings that come from separate properties: the count, the length of the
    // list, the current index and the current item. Disagreements are collected as text, so one
    // run shows all of them, each with the signal during which it was seen.
    void check()
    {
        ++calls;
        const int count = target->property("count").toInt();
        const int current = target->property("currentIndex").toInt();
        auto item = target->property("currentItem").value<QQuickItem *>();
        QQmlListReference children(target, "contentChildren");
        // The range of current is tested before children.at(current) is reached. With no current
        // column, index -1, the item has to be null. A count of 2 with a list of 3, for example,
        // makes this false.
        const bool whole = children.count() == count && current >= -1 && current < count
            && item == (current >= 0 ? children.at(current) : nullptr);
        if (!whole) {
            // senderSignalIndex() is meaningful only inside a slot that a signal has called
            // directly; it gives the index from which the signal's name is looked up.
            broken << QStringLiteral("%1: count %2, list %3, current %4").arg(QLatin1String(target->metaObject()->method(senderSignalIndex()).name())).arg(count).arg(children.count()).arg(current);
        }
    }
};

// Drives a ColumnView from outside, through properties, invokable methods and signals looked up by
// name, as QML would. Each test builds a Scene of its own, so no view state passes from one to the
// next. The fixture's view is 800 by 600 with columns 200 wide, which is where most expected
// numbers come from. Plain comparisons right after a call state what must hold at once; the QTRY_
// forms run the event loop and wait for what a later layout pass, an animation or a deferred
// deletion brings about.
class TestColumnView : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this after every test function and every data row, also when a check has
    // failed and returned early. The layout direction belongs to the application, not to a Scene,
    // so a right-to-left test would otherwise turn round all the tests after it.
    void cleanup()
    {
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    }

    // Mode 0 gives each column the common width, mode 1 its implicit width, mode 2 the width of
    // the view. In the first two the last column fills what the reserved space, by default one
    // column width, leaves of the view.
    void columnWidths_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<qreal>("viewWidth");
        QTest::addColumn<qreal>("columnWidth");
        QTest::addColumn<QVariantList>("implicitWidths");
        QTest::addColumn<QVariantList>("widths");
        QTest::addColumn<QVariantList>("positions");

        // The last column gets 800 - 200 = 600, although two columns stand before it: the reserved
        // space counts, not the room actually taken. The row is then 1000 wide and scrolls.
        QTest::newRow("fixed") << 0 << 800.0 << 200.0 << QVariantList{0, 0, 0} << QVariantList{200, 200, 600} << QVariantList{0, 200, 400};
        // The first column shrinks to the view's 150. For the last one 150 - 200 is negative, so
        // it falls back to the column width of 200.
        QTest::newRow("fixed, view narrower than a column")
            << 0 << 150.0 << 200.0 << QVariantList{0, 0} << QVariantList{150, 200} << QVariantList{0, 150};
        // An implicit width of 0 falls back to the column width, 300 is used as it is, and 900 is
        // cut to the view's 800. The last column fills 600 and its implicit 50 plays no part.
        QTest::newRow("dynamic") << 1 << 800.0 << 200.0 << QVariantList{0, 300, 900, 50} << QVariantList{200, 300, 800, 600}
                                 << QVariantList{0, 200, 500, 1300};
        QTest::newRow("single") << 2 << 800.0 << 200.0 << QVariantList{0, 0, 0} << QVariantList{800, 800, 800}
                                << QVariantList{0, 800, 1600};
        // Each width is rounded on its own, 100.5 to 101 and 800 - 100.5 = 699.5 to 700, and the
        // positions add up the rounded widths. Columns therefore meet on whole pixels, without
        // gaps.
        QTest::newRow("rounded halves") << 0 << 800.0 << 100.5 << QVariantList{0, 0, 0} << QVariantList{101, 101, 700}
                                        << QVariantList{0, 101, 202};
    }

    // The mode and widths are set before the first page arrives, so each push already works with
    // them. The view takes its width from the fixture's root, which is why the root is resized and
    // not the view.
    void columnWidths()
    {
        QFETCH(int, mode);
        QFETCH(qreal, viewWidth);
        QFETCH(qreal, columnWidth);
        QFETCH(QVariantList, implicitWidths);
        QFETCH(QVariantList, widths);
        QFETCH(QVariantList, positions);

        Scene scene("view.qml");
        QVERIFY(scene.isValid());
        scene.window.rootObject()->setWidth(viewWidth);
        scene.view->setProperty("columnResizeMode", mode);
        scene.view->setProperty("columnWidth", columnWidth);
        QList<QQuickItem *> pages;
        for (const QVariant &implicitWidth : implicitWidths) {
            pages << scene.createPage(QStringLiteral("p%1").arg(pages.count()), implicitWidth.toReal());
            scene.addItem(pages.last());
        }
        qreal contentWidth = 0;
        for (int i = 0; i < pages.count(); ++i) {
            // Waits for the width; once it is right, the position and index must agree without
            // further waiting.
            QTRY_COMPARE(pages.at(i)->width(), widths.at(i).toReal());
            QCOMPARE(pages.at(i)->x(), positions.at(i).toReal());
            QCOMPARE(scene.attached(pages.at(i))->property("index").toInt(), i);
            contentWidth += widths.at(i).toReal();
        }
        // The content width is the plain sum of the columns, for the dynamic row 200 + 300 + 800 +
        // 600 = 1900.
        QCOMPARE(scene.view->property("contentWidth").toReal(), contentWidth);
    }

    // The filling column is as wide as the view less its reserved space, but no narrower than the
    // column width: 800 - 1000 gives 200, while 800 - 100 gives 700. An explicit fillWidth of
    // false beats being last.
    void fillWidthWithLargeReservedSpace()
    {
        Scene scene("view.qml");
        QVERIFY(scene.isValid());
        const QList<QQuickItem *> pages = scene.push(2);
        QTRY_COMPARE(pages.at(1)->width(), 600.0);
        scene.attached(pages.at(1))->setProperty("reservedSpace", 1000);
        QTRY_COMPARE(pages.at(1)->width(), 200.0);
        // Explicitly not filling, although it is the last column.
        scene.attached(pages.at(1))->setProperty("reservedSpace", 100);
        QTRY_COMPARE(pages.at(1)->width(), 700.0);
        scene.attached(pages.at(1))->setProperty("fillWidth", false);
        QTRY_COMPARE(pages.at(1)->width(), 200.0);
        QQuickItem *third = scene.createPage(QStringLiteral("third"));
        scene.addItem(third);
        QTRY_COMPARE(third->width(), 600.0);
        // The written value outlives the change of the last column: the new page fills by default,
        // the old one keeps its false.
        QVERIFY(!scene.attached(pages.at(1))->property("fillWidth").toBool());
    }

    // Paddings come off the height the columns get, 600 - 10 - 20 = 570, and are added to the
    // implicit height, which is 30 even with no column at all.
    void emptyViewAndPaddings()
    {
        Scene scene("view.qml");
        QVERIFY(scene.isValid());
        scene.view->setProperty("topPadding", 10);
        scene.view->setProperty("bottomPadding", 20);
        QTRY_COMPARE(scene.view->implicitHeight(), 30.0);
        QCOMPARE(scene.row()->width(), 0.0);
        QCOMPARE(scene.row()->x(), 0.0);
        QCOMPARE(scene.row()->y(), 10.0);
        QCOMPARE(scene.row()->height(), 570.0);

        QQuickItem *wide = scene.createPage(QStringLiteral("wide"), 120);
        QQuickItem *narrow = scene.createPage(QStringLiteral("narrow"), 30);
        narrow->setImplicitHeight(90);
        scene.addItem(wide);
        scene.addItem(narrow);
        // The tallest implicit height counts, 90 + 30 = 120, while implicit widths are added up,
        // 120 + 30 = 150. The real height of a column still comes from the view and not from its
        // own implicit height.
        QTRY_COMPARE(scene.view->implicitHeight(), 120.0);
        QCOMPARE(scene.view->implicitWidth(), 150.0);
        QCOMPARE(wide->height(), 570.0);
    }

    // Hiding the middle column moves the third from 400 to 200 and shrinks the content from 1000
    // to 800. The hidden page keeps its width and index, stands where it would begin, and still
    // counts in the implicit width, 3 * 10 = 30. Indices thus stay positions in the full list, so
    // they cannot be used to look something up in visibleItems.
    void invisibleColumnTakesNoRoom()
    {
        Scene scene("view.qml");
        QVERIFY(scene.isValid());
        const QList<QQuickItem *> pages = scene.push(3);
        for (QQuickItem *page : pages) {
            page->setImplicitWidth(10);
        }
        QTRY_COMPARE(pages.at(2)->x(), 400.0);
        pages.at(1)->setVisible(false);
        QTRY_COMPARE(pages.at(2)->x(), 200.0);
        QCOMPARE(pages.at(1)->x(), 200.0);
        QCOMPARE(pages.at(1)->width(), 200.0);
        QCOMPARE(scene.view->property("contentWidth").toReal(), 800.0);
        QCOMPARE(scene.attached(pages.at(1))->property("index").toInt(), 1);
        QCOMPARE(scene.attached(pages.at(2))->property("index").toInt(), 2);
        QCOMPARE(scene.view->implicitWidth(), 30.0);
        QCOMPARE(scene.view->property("visibleItems").value<QList<QObject *>>(), (QList<QObject *>{pages.at(0), pages.at(2)}));
    }

    // The order is mirrored inside a content width of 1000: the first page ends at the right edge,
    // 1000 - 200 = 800, and the last one begins at 0. Only positions turn round; the index still
    // follows the order of the pushes. The direction is set before the Scene exists, so the view
    // starts out with it.
    void rightToLeft()
    {
        QGuiApplication::setLayoutDirection(Qt::RightToLeft);
        Scene scene("view.qml");
        QVERIFY(scene.isValid());
        const QList<QQuickItem *> pages = scene.push(3);
        QTRY_COMPARE(pages.at(2)->width(), 600.0);
        QCOMPARE(pages.at(2)->x(), 0.0);
        QCOMPARE(pages.at(1)->x(), 600.0);
        QCOMPARE(pages.at(0)->x(), 800.0);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(scene.attached(pages.at(i))->property("index").toInt(), i);
        }
    }

    // A pinned column leaves its place in the row only as far as needed to stay in sight.
    // Positions are in the row's coordinates, so holding still in the window means moving with
    // contentX.
    void pinnedColumnsStayInView()
    {
        Scene scene("view.qml");
        QVERIFY(scene.isValid());
        const QList<QQuickItem *> pages = scene.push(5);
        // Without this the last column would fill 600 and the row would be 1400 wide; now five
        // columns of 200 make 1000, of which 200 can be scrolled.
        scene.attached(pages.at(4))->setProperty("fillWidth", false);
        scene.attached(pages.at(0))->setProperty("pinned", true);
        scene.attached(pages.at(4))->setProperty("pinned", true);
        // Its own place is 800, just outside the view, so it is pulled back to 800 - 200 = 600.
        // The z of 1 puts pinned columns above those they overlap.
        QTRY_COMPARE(pages.at(4)->x(), 600.0);
        QCOMPARE(pages.at(4)->width(), 200.0);
        QCOMPARE(pages.at(0)->x(), 0.0);
        QCOMPARE(pages.at(0)->z(), 1.0);
        QCOMPARE(pages.at(1)->z(), 0.0);
        QCOMPARE(scene.view->property("contentWidth").toReal(), 1000.0);

        // Scrolled to the end: the first column stays at the left edge, the last one is home.
        scene.view->setProperty("contentX", 200);
        QCOMPARE(pages.at(0)->x(), 200.0);
        QCOMPARE(pages.at(1)->x(), 200.0);
        QCOMPARE(pages.at(4)->x(), 800.0);

        // Making a column current that hides under the pinned one slides it out from under.
        scene.setCurrentIndex(1);
        // At contentX 200 the second column lies exactly beneath the pinned first one. To begin
        // right of it, at 200 in the window, the row has to go back to 200 - 200 = 0.
        QTRY_COMPARE(scene.view->property("contentX").toReal(), 0.0);

        // One column per view ignores pinning.
        scene.view->setProperty("columnResizeMode", 2);
        // Five columns of 800 put the last one at 4 * 800 = 3200, its ordinary place, and the
        // raised z is gone as well.
        QTRY_COMPARE(pages.at(4)->x(), 3200.0);
        QCOMPARE(pages.at(0)->z(), 0.0);
        scene.view->setProperty("contentX", 800);
        QCOMPARE(pages.at(0)->x(), 0.0);
    }

    // The row's position is the negated contentX, rounded with halves going up: -100.5 becomes
    // -100. Rounding first and negating afterwards would give -101. A contentX beyond the
    // content's end of 1000 is stored as given, so code that reads it cannot take it for a bounded
    // value.
    void contentXIsRoundedNotBounded()
    {
        Scene scene("view.qml");
        QVERIFY(scene.isValid());
        scene.push(3);
        scene.view->setProperty("contentX", 100.5);
        QCOMPARE(scene.row()->x(), -100.0);
        scene.view->setProperty("contentX", 5000);
        QCOMPARE(scene.view->property("contentX").toReal(), 5000.0);
    }

    // Follows the list of columns in sight while the row is scrolled by hand. The columns span 0
    // to 200, 200 to 400 and 400 to 1000, and the view shows 800 from contentX on.
    void visibleItemsSignals()
    {
        Scene scene("view.qml");
        QVERIFY(scene.isValid());
        const QList<QQuickItem *> pages = scene.push(3);
        QTRY_COMPARE(scene.view->property("visibleItems").value<QList<QObject *>>().count(), 3);
        QCOMPARE(scene.view->property("firstVisibleItem").value<QQuickItem *>(), pages.at(0));
        QCOMPARE(scene.view->property("lastVisibleItem").value<QQuickItem *>(), pages.at(2));
        QVERIFY(scene.attached(pages.at(0))->property("inViewport").toBool());

        // The spies start only after the first list has settled, so the pushes are not counted.
        // Signals are given as strings because the view's C++ class is not included here.
        QSignalSpy items(scene.view, SIGNAL(visibleItemsChanged()));
        QSignalSpy first(scene.view, SIGNAL(firstVisibleItemChanged()));
        QSignalSpy last(scene.view, SIGNAL(lastVisibleItemChanged()));
        QSignalSpy inViewport(scene.attached(pages.at(0)), SIGNAL(inViewportChanged()));

        // The first column's right edge touches the view's left edge: out.
        scene.view->setProperty("contentX", 200);
        QCOMPARE(scene.view->property("visibleItems").value<QList<QObject *>>(), (QList<QObject *>{pages.at(1), pages.at(2)}));
        QCOMPARE(items.count(), 1);
        QCOMPARE(first.count(), 1);
        QCOMPARE(last.count(), 0);
        QCOMPARE(inViewport.count(), 1);
        QVERIFY(!scene.attached(pages.at(0))->property("inViewport").toBool());

        // The same list again announces nothing.
        scene.view->setProperty("contentX", 150);
        // At 150 the first column shows 50 pixels again and at 200 it leaves once more: two
        // changes, three in all. At 210 the second column still shows 190, so the list stays the
        // same and nothing is sent.
        scene.view->setProperty("contentX", 200);
        QCOMPARE(items.count(), 3);
        scene.view->setProperty("contentX", 210);
        QCOMPARE(items.count(), 3);

        // Everything out of sight: the list changes, first and last stay unannounced.
        first.clear();
        last.clear();
        scene.view->setProperty("contentX", 5000);
        QCOMPARE(items.count(), 4);
        QCOMPARE(first.count(), 0);
        QCOMPARE(last.count(), 0);
        // The properties do turn null, so a listener to the first and last signals alone does not
        // hear that the view is empty.
        QCOMPARE(scene.view->property("firstVisibleItem").value<QQuickItem *>(), nullptr);
        QCOMPARE(scene.view->property("lastVisibleItem").value<QQuickItem *>(), nullptr);
    }

    // Without an explicit value, fillWidth is true for the last column only. When a page is added,
    // the flag moves on to it, and both the old and the new last column announce the change.
    void automaticFillWidth()
    {
        Scene scene("view.qml");
        QVERIFY(scene.isValid());
        const QList<QQuickItem *> pages = scene.push(3);
        QObject *third = scene.attached(pages.at(2));
        QTRY_VERIFY(third->property("fillWidth").toBool());
        QVERIFY(!scene.attached(pages.at(1))->property("fillWidth").toBool());
        QSignalSpy thirdFill(third, SIGNAL(fillWidthChanged()));

        QQuickItem *fourth = scene.createPage(QStringLiteral("fourth"));
        // The attached object is made before the page joins; otherwise there would be nothing yet
        // for the spy to listen to.
        QObject *fourthAttached = scene.attached(fourth, true);
        QSignalSpy fourthFill(fourthAttached, SIGNAL(fillWidthChanged()));
        scene.addItem(fourth);
        QTRY_VERIFY(fourthAttached->property("fillWidth").toBool());
        QVERIFY(!third->property("fillWidth").toBool());
        // Only at least one signal is asked for: how often a flag is announced on the way is left
        // open.
        QVERIFY(thirdFill.count() >= 1);
        QVERIFY(fourthFill.count() >= 1);
        QTRY_COMPARE(pages.at(2)->width(), 200.0);

        // Removed: no view, no index.
        scene.removeItem(QVariant::fromValue(pages.at(0)));
        // Read before the event loop runs again, because a page made by JavaScript is deleted soon
        // after it has left the view.
        QCOMPARE(scene.attached(pages.at(0))->property("index").toInt(), -1);
        QCOMPARE(scene.attached(pages.at(0))->property("view").value<QObject *>(), nullptr);
    }

    // Until it is written, reservedSpace mirrors the view's columnWidth and announces each change
    // of it: 250 and 260 make two signals. The first write ends that for good.
    void reservedSpaceFollowsColumnWidth()
    {
        Scene scene("view.qml");
        QVERIFY(scene.isValid());
        const QList<QQuickItem *> pages = scene.push(2);
        QObject *attached = scene.attached(pages.at(1));
        QCOMPARE(attached->property("reservedSpace").toReal(), 200.0);
        QSignalSpy reserved(attached, SIGNAL(reservedSpaceChanged()));
        scene.view->setProperty("columnWidth", 250);
        QCOMPARE(attached->property("reservedSpace").toReal(), 250.0);
        scene.view->setProperty("columnWidth", 260);
        QCOMPARE(reserved.count(), 2);

        attached->setProperty("reservedSpace", 100.0);
        QCOMPARE(reserved.count(), 3);
        // A difference in the thirteenth significant digit is no change.
        attached->setProperty("reservedSpace", 100.00000000001);
        QCOMPARE(reserved.count(), 3);
        // The column width changes once more, but the written 100 stays and the signal count stays
        // at 3.
        scene.view->setProperty("columnWidth", 300);
        QCOMPARE(attached->property("reservedSpace").toReal(), 100.0);
        QCOMPARE(reserved.count(), 3);
    }

    // A view whose columnWidth and scrollDuration are not set takes them from Units: twenty grid
    // units and the long duration. The fixture keeps such a view, the follower, beside the main
    // one.
    void defaultsFollowTheUnits()
    {
        Scene scene("view.qml");
        QVERIFY(scene.isValid());
        QQuickItem *follower = scene.window.rootObject()->property("follower").value<QQuickItem *>();
        QQmlContext *context = qmlContext(scene.window.rootObject());
        // An expression in the root's context can use the fixture's imports, so Units is reached
        // without its C++ type.
        QQmlExpression grid(context, scene.window.rootObject(), QStringLiteral("Units.gridUnit"));
        const int gridUnit = grid.evaluate().toInt();
        QVERIFY(gridUnit > 0);
        QCOMPARE(follower->property("columnWidth").toReal(), 20.0 * gridUnit);
        QCOMPARE(follower->property("scrollDuration").toInt(), 200);

        QSignalSpy width(follower, SIGNAL(columnWidthChanged()));
        QSignalSpy duration(follower, SIGNAL(scrollDurationChanged()));
        // Both units change in one evaluation, and each property still announces itself just once:
        // 20 * 30 = 600 and 300.
        QQmlExpression(context, scene.window.rootObject(), QStringLiteral("Units.gridUnit = 30; Units.longDuration = 300")).evaluate();
        QCOMPARE(follower->property("columnWidth").toReal(), 600.0);
        QCOMPARE(follower->property("scrollDuration").toInt(), 300);
        QCOMPARE(width.count(), 1);
        QCOMPARE(duration.count(), 1);

        // Once written, they keep the written values.
        follower->setProperty("columnWidth", 123);
        follower->setProperty("scrollDuration", 45);
        QQmlExpression(context, scene.window.rootObject(), QStringLiteral("Units.gridUnit = 31; Units.longDuration = 301")).evaluate();
        QCOMPARE(follower->property("columnWidth").toReal(), 123.0);
        QCOMPARE(follower->property("scrollDuration").toInt(), 45);
        // The main view has a width of its own and took no notice of either change.
        QCOMPARE(scene.view->property("columnWidth").toReal(), 200.0);
    }

    // The automatic reservedSpace is read from the view unless someone listens to it; a change
    // of the units still lays out the columns with the new width.
    void unitsLayOutTheColumns()
    {
        // Nothing is connected to reservedSpaceChanged() here on purpose: a spy would make the
        // attached object keep its value up to date and hide the case being tested.
        Scene scene("view.qml");
        QVERIFY(scene.isValid());
        QQuickItem *follower = scene.window.rootObject()->property("follower").value<QQuickItem *>();
        follower->setWidth(1000);
        QQmlContext *context = qmlContext(scene.window.rootObject());
        QQmlExpression(context, scene.window.rootObject(), QStringLiteral("Units.gridUnit = 18")).evaluate();
        QList<QQuickItem *> pages;
        for (int i = 0; i < 2; ++i) {
            pages << scene.createPage(QStringLiteral("p%1").arg(i));
            // Called on the follower directly, since the Scene's addItem() always goes to the main
            // view.
            QMetaObject::invokeMethod(follower, "addItem", Q_ARG(QQuickItem *, pages.last()));
        }
        QObject *last = scene.attached(pages.at(1));
        // With a grid unit of 18 a column is 20 * 18 = 360 wide and the last one fills 1000 - 360
        // = 640. After the change to 20 the same sums give 400 and 600.
        QCOMPARE(last->property("reservedSpace").toReal(), 360.0);
        QTRY_COMPARE(pages.at(0)->width(), 360.0);
        QCOMPARE(pages.at(1)->width(), 640.0);
        // The polish the pushes asked for is done before the units change.
        QSignalSpy frames(&scene.window, &QQuickWindow::frameSwapped);
        scene.window.update();
        QVERIFY(frames.wait(2000));

        QQmlExpression(context, scene.window.rootObject(), QStringLiteral("Units.gridUnit = 20")).evaluate();
        QCOMPARE(last->property("reservedSpace").toReal(), 400.0);
        QTRY_COMPARE(pages.at(0)->width(), 400.0);
        QCOMPARE(pages.at(1)->width(), 600.0);
    }

    // A page that leaves keeps the connections the application made from it to the view; the
    // view's own bookkeeping of a declared page still follows it when it is destroyed later.
    void leavingPagesKeepApplicationConnections()
    {
        Scene scene("declared.qml");
        QVERIFY(scene.isValid());
        QQuickItem *outside = scene.window.rootObject()->property("outside").value<QQuickItem *>();
        // This page already has a parent in the window, so on removal it is handed back rather
        // than deleted and can be renamed and added again.
        scene.addItem(outside);
        int heard = 0;
        QObject::connect(outside, &QObject::objectNameChanged, scene.view, [&heard]() {
            ++heard;
        });
        QQuickItem *second = scene.columns().at(1);
        QQmlListReference data(scene.view, "contentData");
        // The declared content is three pages and one object that is no item. The page added just
        // now is not in it.
        QCOMPARE(data.count(), 4);

        QCOMPARE(scene.removeItem(QVariant::fromValue(outside)), outside);
        QCOMPARE(scene.removeItem(QVariant::fromValue(second)), second);
        // The lambda above uses the view as its context object, so a blanket disconnect between
        // the page and the view would cut it too. Hearing the rename shows that leaving cuts only
        // the view's own connections.
        outside->setObjectName(QStringLiteral("renamed"));
        QCOMPARE(heard, 1);
        // Back in the view, it is a column like any other.
        scene.addItem(outside);
        QCOMPARE(scene.names(), QStringList({"first", "third", "renamed"}));
        outside->setObjectName(QStringLiteral("again"));
        QCOMPARE(heard, 2);

        // The page left the columns before but was still listed in contentData. Destroying it has
        // to take it off that list as well, or a dangling pointer would remain there.
        delete second;
        QCOMPARE(data.count(), 3);
        QStringList names;
        for (int i = 0; i < data.count(); ++i) {
            names << data.at(i)->objectName();
        }
        QCOMPARE(names, QStringList({"first", "plain", "third"}));
    }

    // The expected index is that of a removal followed by an insertion at the same position. The
    // table in removeItemMovesTheCurrentIndex_data() gives the first half of it.
    void replaceItem_data()
    {
        QTest::addColumn<int>("pages");
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("position");
        QTest::addColumn<QStringList>("order");
        QTest::addColumn<int>("expectedIndex");

        // Removing p2 makes p1 current at index 1; the new page goes in behind it and changes
        // nothing.
        QTest::newRow("current last of three") << 3 << 2 << 2 << QStringList{"p0", "p1", "new"} << 1;
        // No page stands left of the removed one, so nothing is current afterwards, and the
        // insertion does not make the new page current.
        QTest::newRow("current first of two") << 2 << 0 << 0 << QStringList{"new", "p1"} << -1;
        // The current page moves one to the left, as on removal.
        QTest::newRow("before the current one") << 3 << 2 << 0 << QStringList{"new", "p1", "p2"} << 1;
        // A replacement to the right of the current page leaves the index alone.
        QTest::newRow("after the current one") << 3 << 0 << 1 << QStringList{"p0", "new", "p2"} << 0;
    }

    // The swap is announced as one removal and one insertion. The replaced page is held in a
    // QPointer, as it is deleted some time after the call.
    void replaceItem()
    {
        QFETCH(int, pages);
        QFETCH(int, current);
        QFETCH(int, position);
        QFETCH(QStringList, order);
        QFETCH(int, expectedIndex);

        Scene scene("view.qml");
        QVERIFY(scene.isValid());
        const QList<QQuickItem *> list = scene.push(pages);
        scene.setCurrentIndex(current);
        QPointer<QQuickItem> old(list.at(position));
        QSignalSpy removed(scene.view, SIGNAL(itemRemoved(QQuickItem *)));
        QSignalSpy inserted(scene.view, SIGNAL(itemInserted(int, QQuickItem *)));
        QQuickItem *page = scene.createPage(QStringLiteral("new"));

        scene.replaceItem(position, page);
        QCOMPARE(scene.names(), order);
        QCOMPARE(scene.currentIndex(), expectedIndex);
        QCOMPARE(removed.count(), 1);
        QCOMPARE(inserted.count(), 1);
        QCOMPARE(inserted.at(0).at(0).toInt(), position);
        // The new page stands in its final place as soon as the call returns: position 2 means x =
        // 400. For position 0 the lookup at -1 gives null, and x is 0.
        QCOMPARE(page->x(), list.value(position - 1) ? 200.0 * position : 0.0);
        // The replaced page was made by JavaScript: it goes.
        QTRY_VERIFY(!old);
    }

    void replaceWithAColumnAndBadArguments()
    {
        Scene scene("view.qml");
        QVERIFY(scene.isValid());
        const QList<QQuickItem *> pages = scene.push(3);
        // The replacement is itself a column already. It keeps its place, and only the page at
        // position 0 leaves.
        scene.replaceItem(0, pages.at(2));
        QCOMPARE(scene.names(), QStringList({"p1", "p2"}));

        LumoranaTest::MessageCatcher catcher;
        QSignalSpy removed(scene.view, SIGNAL(itemRemoved(QQuickItem *)));
        // Two columns are left, so 2 is one past the end. Inserting there would be allowed;
        // replacing needs an existing column.
        scene.replaceItem(2, scene.createPage(QStringLiteral("late")));
        scene.replaceItem(-1, pages.at(1));
        scene.replaceItem(0, nullptr);
        // The messages are compared word for word and in order, so each refused call gives exactly
        // one warning. The spy shows that a refused call removes nothing first.
        QCOMPARE(catcher.warnings(),
                 QStringList({"Position 2 passed to ColumnView::replaceItem is out of range.",
                              "Position -1 passed to ColumnView::replaceItem is out of range.", "Null item passed to ColumnView::replaceItem."}));
        QCOMPARE(removed.count(), 0);
        QCOMPARE(scene.names(), QStringList({"p1", "p2"}));
    }

    // A move keeps the same page current, so the index follows it. In the first row p0 goes from
    // the front to the back and the current p2 slips from 2 to 1. Positions outside 0 to 2 leave
    // everything alone.
    void moveItem_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<int>("current");
        QTest::addColumn<QStringList>("order");
        QTest::addColumn<int>("expectedIndex");

        QTest::newRow("first to last, last current") << 0 << 2 << 2 << QStringList{"p1", "p2", "p0"} << 1;
        QTest::newRow("last to first, first current") << 2 << 0 << 0 << QStringList{"p2", "p0", "p1"} << 1;
        QTest::newRow("the current one") << 1 << 2 << 1 << QStringList{"p0", "p2", "p1"} << 2;
        QTest::newRow("unrelated") << 1 << 2 << 0 << QStringList{"p0", "p2", "p1"} << 0;
        QTest::newRow("out of range") << 0 << 3 << 0 << QStringList{"p0", "p1", "p2"} << 0;
        QTest::newRow("negative") << -1 << 0 << 0 << QStringList{"p0", "p1", "p2"} << 0;
    }

    void moveItem()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(int, current);
        QFETCH(QStringList, order);
        QFETCH(int, expectedIndex);

        Scene scene("view.qml");
        QVERIFY(scene.isValid());
        const QList<QQuickItem *> pages = scene.push(3);
        scene.setCurrentIndex(current);
        QQuickItem *currentPage = scene.currentItem();
        QSignalSpy index(scene.view, SIGNAL(currentIndexChanged()));
        scene.moveItem(from, to);
        QCOMPARE(scene.names(), order);
        QCOMPARE(scene.currentIndex(), expectedIndex);
        // The signal comes once if the current page has a new position and not at all otherwise,
        // even though other pages have moved.
        QCOMPARE(index.count(), expectedIndex == current ? 0 : 1);
        QCOMPARE(scene.currentItem(), currentPage);
        const QList<QQuickItem *> columns = scene.columns();
        // The columns are read afresh after the move: whichever page now stands third begins at
        // 400.
        QTRY_COMPARE(columns.at(2)->x(), 400.0);
        QCOMPARE(columns.at(1)->x(), 200.0);
        QCOMPARE(scene.attached(columns.at(0))->property("index").toInt(), 0);
    }

    // Delegates made by a Repeater inside the view become columns. Names are compared directly
    // after each change of the model, so the order has to be updated within the call and not in a
    // later frame.
    void repeaterDelegatesBecomeColumns()
    {
        Scene scene("repeater.qml");
        QVERIFY(scene.isValid());
        QCOMPARE(scene.names(), QStringList({"a", "b", "c", "d"}));
        QTRY_COMPARE(scene.columns().at(3)->x(), 600.0);
        QObject *model = scene.window.rootObject()->property("model").value<QObject *>();

        // The model's order is the columns' order.
        QMetaObject::invokeMethod(model, "move", Q_ARG(int, 3), Q_ARG(int, 0), Q_ARG(int, 1));
        QCOMPARE(scene.names(), QStringList({"d", "a", "b", "c"}));
        QCOMPARE(scene.columns().at(0)->x(), 0.0);
        QCOMPARE(scene.attached(scene.columns().at(0))->property("index").toInt(), 0);

        // New rows append columns; a removed delegate does not come back.
        QQmlExpression(qmlContext(scene.window.rootObject()), scene.window.rootObject(), QStringLiteral("model.append({name: 'e'})")).evaluate();
        QCOMPARE(scene.names(), QStringList({"d", "a", "b", "c", "e"}));
        QQuickItem *a = scene.columns().at(1);
        QCOMPARE(scene.removeItem(QVariant::fromValue(a)), a);
        QCOMPARE(scene.names(), QStringList({"d", "b", "c", "e"}));
        // Taken out of the view by hand, the delegate is without a visual parent, but its row is
        // still in the model.
        QCOMPARE(a->parentItem(), nullptr);
        // Row 0 is "d", so only that column goes. The view works through the change without taking
        // "a" back, although the model still has its row.
        QQmlExpression(qmlContext(scene.window.rootObject()), scene.window.rootObject(), QStringLiteral("model.remove(0, 1)")).evaluate();
        QCOMPARE(scene.names(), QStringList({"b", "c", "e"}));
    }

    // The Repeater starts without a model, so there are no columns and no order until one is set.
    // The view has to take up the new model's order then, which the move proves.
    void repeaterModelBoundLater()
    {
        Scene scene("dynamic.qml");
        QVERIFY(scene.isValid());
        QCOMPARE(scene.count(), 0);
        QObject *repeater = scene.window.rootObject()->property("repeater").value<QObject *>();
        QObject *model = scene.window.rootObject()->property("model").value<QObject *>();
        repeater->setProperty("model", QVariant::fromValue(model));
        QCOMPARE(scene.names(), QStringList({"a", "b", "c"}));
        QMetaObject::invokeMethod(model, "move", Q_ARG(int, 2), Q_ARG(int, 0), Q_ARG(int, 1));
        QCOMPARE(scene.names(), QStringList({"c", "a", "b"}));

        // A number as model: columns, but no order to follow.
        repeater->setProperty("model", 2);
        // The three old delegates are gone and two new ones are there, not five.
        QCOMPARE(scene.count(), 2);
    }

    // Deletes the current page while the row is still sliding towards it. Four columns span 3 *
    // 200 + 600 = 1200, so there is something to slide.
    void destroyedDuringSlide()
    {
        Scene scene("view.qml");
        QVERIFY(scene.isValid());
        QList<QQuickItem *> pages = scene.push(4);
        scene.view->setProperty("scrollDuration", 300);
        QSignalSpy index(scene.view, SIGNAL(currentIndexChanged()));
        scene.setCurrentIndex(3);
        // The row has not moved yet: with a duration set, the slide only begins with the event
        // loop. The next line waits until it is under way.
        QCOMPARE(scene.row()->property("x").toReal(), 0.0);
        QTRY_VERIFY(scene.row()->x() < 0);
        // takeAt() drops the pointer from the list as the page dies, so the checks below reach
        // live pages only.
        delete pages.takeAt(3);
        QCOMPARE(scene.currentIndex(), 2);
        // The row must not stop halfway: it comes to rest at the start, with p2 current.
        QTRY_COMPARE(scene.view->property("contentX").toReal(), 0.0);
        QCOMPARE(scene.currentItem(), pages.at(2));
        QCOMPARE(scene.names(), QStringList({"p0", "p1", "p2"}));
    }

    // The pool is looked up by class name among the engine's children, as its type is not
    // included. Two views in one document must share one pool, and two engines living side by side
    // must not.
    void onePoolPerEngine()
    {
        auto poolsOf = [](QQmlEngine *engine) {
            QList<QObject *> pools;
            for (QObject *child : engine->children()) {
                if (qstrcmp(child->metaObject()->className(), "QmlComponentsPool") == 0) {
                    pools << child;
                }
            }
            return pools;
        };
        const QByteArray twoViews = "import QtQuick 2.15\nimport org.zeq.lumorana 2.7\nItem { ColumnView {} ColumnView {} }";
        // Engines come and go; a new engine never meets the pool of a gone one.
        for (int round = 0; round < 3; ++round) {
            // Engines made in turn can get the same address as a destroyed one. A pool remembered
            // by address alone would then be found again for the wrong engine, hence the three
            // rounds.
            QQmlEngine first;
            first.addImportPath(LumoranaTest::importPath());
            QQmlComponent component(&first);
            component.setData(twoViews, QUrl(QStringLiteral("twoviews.qml")));
            // Declared after the engine and the component, so it is destroyed before them; QML
            // objects must not outlive their engine.
            std::unique_ptr<QObject> object(component.create());
            QVERIFY2(object, qPrintable(component.errorString()));
            QCOMPARE(poolsOf(&first).count(), 1);

            QQmlEngine second;
            second.addImportPath(LumoranaTest::importPath());
            QQmlComponent other(&second);
            other.setData(twoViews, QUrl(QStringLiteral("twoviews.qml")));
            std::unique_ptr<QObject> otherObject(other.create());
            QVERIFY(otherObject);
            QCOMPARE(poolsOf(&second).count(), 1);
            QVERIFY(poolsOf(&second).first() != poolsOf(&first).first());
        }
    }

    // Follows the separators through showing, pinning, hiding and removal. Each is checked as an
    // item, and the drawn pixels are checked as well, since an item in the right place may still
    // not be painted.
    void separatorsAlongColumnEdges()
    {
        Scene scene("view.qml");
        QVERIFY(scene.isValid());
        scene.view->setProperty("separatorVisible", true);
        const QList<QQuickItem *> pages = scene.push(3);
        QTRY_COMPARE(pages.at(2)->width(), 600.0);
        for (QQuickItem *page : pages) {
            QCOMPARE(page->childItems().count(), 1);
            QQuickItem *separator = page->childItems().first();
            // The page is the separator's visual parent, but the row owns it. It follows the
            // page's position, yet does not die as a child object of the page.
            QCOMPARE(separator->parent(), scene.row());
            QCOMPARE(separator->z(), 9999.0);
            QCOMPARE(separator->property("column").value<QQuickItem *>(), page);
            QCOMPARE(separator->x(), 0.0);
            QCOMPARE(separator->height(), page->height());
        }
        // The first column's separator would lie on the view's edge: it hides.
        QTRY_VERIFY(!pages.at(0)->childItems().first()->isVisible());
        // The second column begins at 200, inside the view, so its separator shows.
        QVERIFY(pages.at(1)->childItems().first()->isVisible());

        // Pixels: the separator line at the second column's left edge, none at the first one's.
        QImage image;
        // The image is taken again until the line has been painted. It is assigned inside the
        // condition, so the checks below look at the very frame that passed. The line is one pixel
        // wide: 200 is grey, 201 is white.
        QTRY_VERIFY((image = scene.window.grabWindow()).pixelColor(200, 300) == QColor(0x88, 0x88, 0x88));
        QCOMPARE(image.pixelColor(201, 300), QColor(Qt::white));
        QCOMPARE(image.pixelColor(0, 300), QColor(Qt::white));
        QCOMPARE(image.pixelColor(400, 300), QColor(0x88, 0x88, 0x88));

        // A pinned column gets a trailing separator and grows by its width.
        scene.attached(pages.at(0))->setProperty("pinned", true);
        QTRY_COMPARE(pages.at(0)->childItems().count(), 2);
        // The extra pixel makes room for the trailing separator, which stands at 200, just behind
        // the page's usual width.
        QCOMPARE(pages.at(0)->width(), 201.0);
        QQuickItem *trailing = pages.at(0)->childItems().at(1);
        QCOMPARE(trailing->x(), 200.0);
        QPointer<QQuickItem> trailingGuard(trailing);
        scene.attached(pages.at(0))->setProperty("pinned", false);
        // Unpinning deletes the trailing separator instead of hiding it, and the width goes back
        // to 200.
        QTRY_VERIFY(!trailingGuard);
        QCOMPARE(pages.at(0)->width(), 200.0);

        // Hidden separators stay hidden while the row scrolls.
        scene.view->setProperty("separatorVisible", false);
        scene.view->setProperty("contentX", 150);
        // Gives a layout pass time to run, which is where a scrolled column's separator might be
        // shown again.
        QTest::qWait(20);
        for (QQuickItem *page : pages) {
            QVERIFY(!page->childItems().first()->isVisible());
        }
        scene.view->setProperty("separatorVisible", true);
        // At contentX 150 the second column begins 50 pixels inside the view and the first one 150
        // pixels left of it. Turning separators on again follows the position at that moment.
        QTRY_VERIFY(pages.at(1)->childItems().first()->isVisible());
        QVERIFY(!pages.at(0)->childItems().first()->isVisible());

        // A removed column takes its separators along.
        QPointer<QQuickItem> leading(pages.at(1)->childItems().first());
        scene.view->setProperty("currentIndex", 0);
        scene.removeItem(QVariant::fromValue(pages.at(1)));
        // Since the row owns the separator, its end does not follow from the page's deletion
        // alone; the view has to see to it.
        QTRY_VERIFY(!leading);
    }

    void mirroredSeparators()
    {
        Scene scene("view.qml");
        QVERIFY(scene.isValid());
        scene.view->setProperty("separatorVisible", true);
        // An attached property can be resolved only in a context that imports its type, so the
        // view's own context is passed along. childrenInherit carries the mirroring down into the
        // pages.
        QQmlProperty(scene.view, QStringLiteral("LayoutMirroring.enabled"), qmlContext(scene.view)).write(true);
        QQmlProperty(scene.view, QStringLiteral("LayoutMirroring.childrenInherit"), qmlContext(scene.view)).write(true);
        const QList<QQuickItem *> pages = scene.push(2);
        QTRY_COMPARE(pages.at(1)->width(), 600.0);
        // Mirrored, a separator shows while its column ends before the view's right edge.
        QTRY_VERIFY(pages.at(0)->childItems().first()->isVisible());
        // The second page spans 200 to 800 and ends exactly at the view's edge, so its separator
        // hides. The first one ends at 200 and shows its line.
        QVERIFY(!pages.at(1)->childItems().first()->isVisible());

        // Handed on to the columns scrolling into sight, a separator keeps to the right edge
        // of the column it now stands in, and is drawn there.
        QList<QQuickItem *> all = pages;
        // Making each new page current scrolls the row on, so columns leave on one side while
        // others come into sight on the other.
        for (int i = 0; i < 10; ++i) {
            all << scene.createPage(QStringLiteral("p%1").arg(i));
            scene.addItem(all.last());
            scene.setCurrentIndex(scene.count() - 1);
        }
        // Once the frame's own layout pass has run.
        QSignalSpy frames(&scene.window, &QQuickWindow::frameSwapped);
        scene.window.update();
        QVERIFY(frames.wait(2000));
        const qreal contentX = scene.view->property("contentX").toReal();
        QList<int> lines;
        for (QQuickItem *page : all) {
            const qreal left = page->x() - contentX;
            // Columns out of sight are passed over: nothing is expected of them here, not even
            // that they have a separator.
            if (left >= 800 || left + page->width() <= 0) {
                continue;
            }
            QList<QQuickItem *> own;
            for (QQuickItem *child : page->childItems()) {
                if (isSeparator(child)) {
                    own << child;
                }
            }
            QCOMPARE(own.count(), 1);
            QQuickItem *separator = own.first();
            QCOMPARE(separator->property("column").value<QQuickItem *>(), page);
            QCOMPARE(separator->x(), page->width() - separator->width());
            QCOMPARE(separator->height(), page->height());
            const bool shown = left + page->width() < 800;
            QCOMPARE(separator->isVisible(), shown);
            if (shown) {
                // Collects the pixel at which the line must appear: a column showing from 0 to 200
                // has it at 199, its last pixel.
                lines << int(left + page->width() - 1);
            }
        }
        // Without this the pixel loop below could pass without having looked at a single line.
        QVERIFY(!lines.isEmpty());
        QImage image;
        QTRY_VERIFY((image = scene.window.grabWindow()).pixelColor(lines.first(), 300) == QColor(0x88, 0x88, 0x88));
        for (int x : lines) {
            QCOMPARE(image.pixelColor(x, 300), QColor(0x88, 0x88, 0x88));
            QCOMPARE(image.pixelColor(x - 1, 300), QColor(Qt::white));
        }
        // The column that ends at the view's edge hides its separator, so the outermost pixel
        // stays white.
        QCOMPARE(image.pixelColor(799, 300), QColor(Qt::white));
    }

    // A separator handed on to a column that mirrors its children, or from one, takes that
    // column's mirroring: it stands on the edge the column's own layout puts first.
    void handedOnSeparatorsFollowTheColumnsMirroring()
    {
        // Every third page, from index 1 on, mirrors itself, so neighbours differ and a separator
        // keeps meeting a column of the other kind.
        Scene scene("view.qml");
        QVERIFY(scene.isValid());
        scene.view->setProperty("separatorVisible", true);
        QList<QQuickItem *> pages;
        for (int i = 0; i < 14; ++i) {
            pages << scene.createPage(QStringLiteral("p%1").arg(i));
            if (i % 3 == 1) {
                QQmlProperty(pages.last(), QStringLiteral("LayoutMirroring.enabled"), qmlContext(pages.last())).write(true);
                QQmlProperty(pages.last(), QStringLiteral("LayoutMirroring.childrenInherit"), qmlContext(pages.last())).write(true);
            }
            scene.addItem(pages.last());
            scene.setCurrentIndex(i);
        }
        // A mirrored page needs its separator at its right edge, shown while that edge is inside
        // the view. Any other page needs it at x 0, shown while its left edge is inside.
        auto check = [&]() {
            const qreal contentX = scene.view->property("contentX").toReal();
            int seen = 0;
            for (int i = 0; i < pages.count(); ++i) {
                QQuickItem *page = pages.at(i);
                const qreal left = page->x() - contentX;
                if (left >= 800 || left + page->width() <= 0) {
                    continue;
                }
                ++seen;
                QList<QQuickItem *> own;
                for (QQuickItem *child : page->childItems()) {
                    if (isSeparator(child)) {
                        own << child;
                    }
                }
                // A failing comparison returns from the lambda only, not from the test. The loop
                // below therefore asks currentTestFailed() before it goes on.
                QCOMPARE(own.count(), 1);
                const bool mirrored = i % 3 == 1;
                QCOMPARE(own.first()->x(), mirrored ? page->width() - own.first()->width() : 0.0);
                QCOMPARE(own.first()->isVisible(), mirrored ? left + page->width() < 800 : left > 0);
            }
            // Guards against a check that passes because every column was skipped.
            QVERIFY(seen >= 2);
        };
        check();
        // Every step back hands a separator on to another column.
        for (qreal x = scene.view->property("contentX").toReal() - 200; x >= 0 && !QTest::currentTestFailed(); x -= 200) {
            // A step is one column width: going from 2400 to 2200, one more column comes into
            // sight on the left and has to get a separator.
            scene.view->setProperty("contentX", x);
            check();
        }
    }

    // The pages have no reference left in JavaScript, only pointers in C++, so the garbage
    // collector would be free to take them if the view did not hold them.
    void pagesMadeByJavaScriptOutliveGarbageCollection()
    {
        Scene scene("view.qml");
        QVERIFY(scene.isValid());
        QList<QPointer<QQuickItem>> pages;
        for (QQuickItem *page : scene.push(5)) {
            pages << page;
        }
        for (int i = 0; i < 3; ++i) {
            scene.window.engine()->collectGarbage();
            // Objects given up by the collector may be queued for deletion. Sending those events
            // by hand makes sure that a doomed page is really gone before the check.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        for (const QPointer<QQuickItem> &page : pages) {
            QVERIFY(page);
        }
        QCOMPARE(scene.count(), 5);
    }

    void separatorsOffAndOn()
    {
        Scene scene("view.qml");
        QVERIFY(scene.isValid());
        const QList<QQuickItem *> pages = scene.push(3);
        // A pinned column has two separators, so hiding has to reach the trailing one as well.
        scene.attached(pages.at(0))->setProperty("pinned", true);
        QSignalSpy changed(scene.view, SIGNAL(separatorVisibleChanged()));
        scene.view->setProperty("separatorVisible", true);
        // Setting the same value again is no change: one signal for two writes.
        scene.view->setProperty("separatorVisible", true);
        QCOMPARE(changed.count(), 1);
        scene.view->setProperty("contentX", 100);
        QTRY_COMPARE(pages.at(2)->width(), 600.0);
        scene.view->setProperty("separatorVisible", false);
        QCOMPARE(changed.count(), 2);
        for (QQuickItem *page : pages) {
            for (QQuickItem *child : page->childItems()) {
                // Checked without waiting: hiding takes effect within the call, also after the row
                // has been scrolled.
                QVERIFY(!child->isVisible());
            }
        }
    }

    // The basic contract of a push: one count, one list and one insertion signal per page, the
    // page placed in the row, visible and as high as the view. Width and position are in place on
    // return, except that the last column's final width is waited for.
    void pushLaysOutSideBySide()
    {
        Scene scene("view.qml");
        QVERIFY(scene.isValid());
        QSignalSpy count(scene.view, SIGNAL(countChanged()));
        QSignalSpy inserted(scene.view, SIGNAL(itemInserted(int, QQuickItem *)));
        QSignalSpy children(scene.view, SIGNAL(contentChildrenChanged()));

        const QList<QQuickItem *> pages = scene.push(3);
        QCOMPARE(scene.count(), 3);
        QCOMPARE(count.count(), 3);
        QCOMPARE(children.count(), 3);
        QCOMPARE(inserted.count(), 3);
        QCOMPARE(inserted.at(2).at(0).toInt(), 2);
        QCOMPARE(inserted.at(2).at(1).value<QQuickItem *>(), pages.at(2));
        QCOMPARE(scene.columns(), pages);
        // Pushing does not make a page current; the router sets the index itself.
        QCOMPARE(scene.currentIndex(), -1);

        for (QQuickItem *page : pages) {
            QCOMPARE(page->parentItem(), scene.row());
            QVERIFY(page->isVisible());
            QCOMPARE(page->height(), 600.0);
        }
        // Fixed columns, the last one takes what the others leave.
        QCOMPARE(pages.at(0)->x(), 0.0);
        QCOMPARE(pages.at(0)->width(), 200.0);
        QCOMPARE(pages.at(1)->x(), 200.0);
        QCOMPARE(pages.at(1)->width(), 200.0);
        QCOMPARE(pages.at(2)->x(), 400.0);
        QTRY_COMPARE(pages.at(2)->width(), 600.0);
        QCOMPARE(scene.view->property("contentWidth").toReal(), 1000.0);
        QCOMPARE(scene.attached(pages.at(2))->property("index").toInt(), 2);
        QCOMPARE(scene.attached(pages.at(2))->property("view").value<QObject *>(), scene.view);
        QVERIFY(scene.containsItem(pages.at(1)));
        QVERIFY(!scene.containsItem(nullptr));
        // itemAt works in the row's own coordinates.
        for (const auto &probe : {std::make_pair(QPointF(250, 10), pages.at(1)), std::make_pair(QPointF(999, 599), pages.at(2)),
                                  std::make_pair(QPointF(1000, 10), static_cast<QQuickItem *>(nullptr))}) {
            // The second column spans 200 to 400, so x = 250 finds it, and (999, 599) is the last
            // point inside the third. At x = 1000 the row has ended: right edges do not belong to
            // a column.
            QQuickItem *found = nullptr;
            QMetaObject::invokeMethod(scene.view, "itemAt", Q_RETURN_ARG(QQuickItem *, found), Q_ARG(qreal, probe.first.x()),
                                      Q_ARG(qreal, probe.first.y()));
            QCOMPARE(found, probe.second);
        }
    }

    // The index, the item, both signals and the keyboard focus change at once; only the row takes
    // its time, which is why contentX alone is waited for.
    void currentIndexMovesTheRow()
    {
        Scene scene("view.qml");
        QVERIFY(scene.isValid());
        const QList<QQuickItem *> pages = scene.push(3);
        QSignalSpy index(scene.view, SIGNAL(currentIndexChanged()));
        QSignalSpy item(scene.view, SIGNAL(currentItemChanged()));

        scene.setCurrentIndex(2);
        QCOMPARE(scene.currentIndex(), 2);
        QCOMPARE(scene.currentItem(), pages.at(2));
        QCOMPARE(index.count(), 1);
        QCOMPARE(item.count(), 1);
        QVERIFY(pages.at(2)->hasActiveFocus());
        // The last page lies partly beyond the right edge: the row slides as far as it can.
        QTRY_COMPARE(scene.view->property("contentX").toReal(), 200.0);

        scene.setCurrentIndex(0);
        QTRY_COMPARE(scene.view->property("contentX").toReal(), 0.0);
        QCOMPARE(scene.currentItem(), pages.at(0));

        // Out of range and unchanged values do nothing.
        index.clear();
        // With three pages, 3 is one past the end and -2 lies below the lowest valid value; 0 is
        // already set.
        for (int bad : {3, -2, 0}) {
            scene.setCurrentIndex(bad);
        }
        QCOMPARE(index.count(), 0);
        QCOMPARE(scene.currentIndex(), 0);
        // Unlike -2, -1 is accepted: it means that no page is current.
        scene.setCurrentIndex(-1);
        QCOMPARE(scene.currentIndex(), -1);
        QCOMPARE(scene.currentItem(), nullptr);
    }

    // If a page at or before the current one goes, the page left of the old current one becomes
    // current. With p2 current, removing p0 leaves p1 and p2 and selects p1 at index 0; removing
    // p1 selects p0, also at index 0. With no page to the left the result is -1. Removing a page
    // further right changes nothing.
    void removeItemMovesTheCurrentIndex_data()
    {
        QTest::addColumn<int>("pages");
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("removed");
        QTest::addColumn<int>("expectedIndex");
        QTest::addColumn<QString>("expectedItem");

        QTest::newRow("last of three, last current") << 3 << 2 << 2 << 1 << "p1";
        QTest::newRow("first of three, last current") << 3 << 2 << 0 << 0 << "p1";
        QTest::newRow("middle of three, last current") << 3 << 2 << 1 << 0 << "p0";
        QTest::newRow("after the current one") << 3 << 0 << 2 << 0 << "p0";
        QTest::newRow("the only one") << 1 << 0 << 0 << -1 << "";
        QTest::newRow("first of two, first current") << 2 << 0 << 0 << -1 << "";
        QTest::newRow("no current page") << 3 << -1 << 1 << -1 << "";
    }

    // Exactly one count signal and one removal signal are owed, and the signal carries the page.
    // The removed page is compared only as a pointer from here on.
    void removeItemMovesTheCurrentIndex()
    {
        QFETCH(int, pages);
        QFETCH(int, current);
        QFETCH(int, removed);
        QFETCH(int, expectedIndex);
        QFETCH(QString, expectedItem);

        Scene scene("view.qml");
        QVERIFY(scene.isValid());
        const QList<QQuickItem *> list = scene.push(pages);
        scene.setCurrentIndex(current);
        QSignalSpy removedSpy(scene.view, SIGNAL(itemRemoved(QQuickItem *)));
        QSignalSpy count(scene.view, SIGNAL(countChanged()));

        QCOMPARE(scene.removeItem(QVariant::fromValue(list.at(removed))), list.at(removed));
        QCOMPARE(scene.count(), pages - 1);
        QCOMPARE(count.count(), 1);
        QCOMPARE(removedSpy.count(), 1);
        QCOMPARE(removedSpy.at(0).at(0).value<QQuickItem *>(), list.at(removed));
        QCOMPARE(scene.currentIndex(), expectedIndex);
        QCOMPARE(scene.currentItem() ? scene.currentItem()->objectName() : QString(), expectedItem);
        QVERIFY(!scene.containsItem(list.at(removed)));
        QVERIFY(!scene.columns().contains(list.at(removed)));
    }

    // The argument is a variant that may hold a position or an item. What names no column returns
    // null, without a signal: an undefined value, a position outside 0 to 2, a null object, an
    // item from elsewhere.
    void removeItemByIndexOrItem()
    {
        Scene scene("view.qml");
        QVERIFY(scene.isValid());
        QList<QQuickItem *> pages = scene.push(3);

        QSignalSpy removed(scene.view, SIGNAL(itemRemoved(QQuickItem *)));
        QCOMPARE(scene.removeItem(QVariant()), nullptr);
        QCOMPARE(scene.removeItem(QVariant(3)), nullptr);
        QCOMPARE(scene.removeItem(QVariant(-1)), nullptr);
        QCOMPARE(scene.removeItem(QVariant::fromValue<QObject *>(nullptr)), nullptr);
        QCOMPARE(scene.removeItem(QVariant::fromValue<QObject *>(scene.window.rootObject())), nullptr);
        QQuickItem *stranger = scene.createPage(QStringLiteral("stranger"));
        QCOMPARE(scene.removeItem(QVariant::fromValue(stranger)), nullptr);
        QCOMPARE(removed.count(), 0);
        QCOMPARE(scene.count(), 3);

        // Positions refer to the list as it is at the moment of the call.
        QCOMPARE(scene.removeItem(QVariant(1)), pages.at(1));
        QCOMPARE(scene.names(), QStringList({"p0", "p2"}));
        QCOMPARE(scene.removeItem(QVariant::fromValue(pages.at(2))), pages.at(2));
        QCOMPARE(scene.names(), QStringList({"p0"}));
        // The stranger never joined the view, so nothing else takes care of it.
        delete stranger;
    }

    // A call from a script passes undefined differently from an empty QVariant made in C++. It has
    // to be accepted as an ordinary argument that removes nothing and must not raise a script
    // error. The name view is found because the root object is the expression's scope.
    void removeByUndefinedFromQml()
    {
        Scene scene("view.qml");
        QVERIFY(scene.isValid());
        scene.push(2);
        QQmlExpression expression(scene.window.engine()->rootContext(), scene.window.rootObject(), QStringLiteral("view.removeItem(undefined)"));
        const QVariant result = expression.evaluate();
        QVERIFY(!expression.hasError());
        QCOMPARE(result.value<QObject *>(), nullptr);
        QCOMPARE(scene.count(), 2);
    }

    // Insertion behind the current page leaves the index alone, insertion before it shifts the
    // index by one so that it still names the same page.
    void insertItem()
    {
        Scene scene("view.qml");
        QVERIFY(scene.isValid());
        QList<QQuickItem *> pages = scene.push(2);
        scene.setCurrentIndex(1);
        QSignalSpy inserted(scene.view, SIGNAL(itemInserted(int, QQuickItem *)));
        QSignalSpy index(scene.view, SIGNAL(currentIndexChanged()));

        // Past the end: appended, but announced with the position asked for.
        QQuickItem *late = scene.createPage(QStringLiteral("late"));
        scene.insertItem(5, late);
        QCOMPARE(scene.names(), QStringList({"p0", "p1", "late"}));
        QCOMPARE(inserted.count(), 1);
        QCOMPARE(inserted.at(0).at(0).toInt(), 5);
        QCOMPARE(index.count(), 0);
        // The inserted page takes the focus although the current page is still p1; focus and
        // current page are separate matters here.
        QVERIFY(late->hasActiveFocus());

        // Before the current page: the index follows the same page.
        QQuickItem *early = scene.createPage(QStringLiteral("early"));
        scene.insertItem(0, early);
        QCOMPARE(scene.names(), QStringList({"early", "p0", "p1", "late"}));
        // The current page was at 1 and now has one more page before it. Attached indices are up
        // to date at once, for the new page as well as for the last one.
        QCOMPARE(scene.currentIndex(), 2);
        QCOMPARE(scene.currentItem(), pages.at(1));
        QCOMPARE(index.count(), 1);
        QCOMPARE(scene.attached(early)->property("index").toInt(), 0);
        QCOMPARE(scene.attached(late)->property("index").toInt(), 3);

        // Null and duplicate items are ignored.
        inserted.clear();
        scene.insertItem(0, nullptr);
        scene.addItem(pages.at(0));
        QCOMPARE(inserted.count(), 0);
        QCOMPARE(scene.count(), 4);
    }

    // Pages leave from the end until the given one is last, and the page that left last is
    // returned. With a null argument only one page leaves; on an empty view that returns null.
    void pop()
    {
        Scene scene("view.qml");
        QVERIFY(scene.isValid());
        QCOMPARE(scene.pop(nullptr), nullptr);

        QList<QQuickItem *> pages = scene.push(3);
        QSignalSpy removed(scene.view, SIGNAL(itemRemoved(QQuickItem *)));
        QCOMPARE(scene.pop(pages.at(0)), pages.at(1));
        QCOMPARE(removed.count(), 2);
        // The signals come in the order of leaving, the rearmost page first.
        QCOMPARE(removed.at(0).at(0).value<QQuickItem *>(), pages.at(2));
        QCOMPARE(removed.at(1).at(0).value<QQuickItem *>(), pages.at(1));
        QCOMPARE(scene.names(), QStringList({"p0"}));

        // The second push uses the names p0 and p1 again, so from here on pages are told apart by
        // pointer.
        pages = QList<QQuickItem *>{pages.at(0)} + scene.push(2);
        QCOMPARE(scene.pop(nullptr), pages.last());
        QCOMPARE(scene.count(), 2);

        // Popping to an item that is no column empties the view.
        QQuickItem *stranger = scene.createPage(QStringLiteral("stranger"));
        QVERIFY(scene.pop(stranger));
        QCOMPARE(scene.count(), 0);
        delete stranger;
    }

    void removedPagesAreDeletedOrGivenBack()
    {
        Scene scene("declared.qml");
        QVERIFY(scene.isValid());
        QCOMPARE(scene.names(), QStringList({"first", "second", "third"}));
        QQmlListReference data(scene.view, "contentData");
        QCOMPARE(data.count(), 4);
        // An object that is no item is kept in contentData and owned by the view, but does not
        // become a column.
        QObject *plain = data.at(2);
        QCOMPARE(plain->objectName(), QStringLiteral("plain"));
        QCOMPARE(plain->parent(), scene.view);

        QQuickItem *created = scene.createPage(QStringLiteral("created"));
        // Its parent before the push is what the view has to remember in order to give it back.
        QQuickItem *outside = scene.window.rootObject()->property("outside").value<QQuickItem *>();
        QCOMPARE(outside->parentItem(), scene.window.rootObject());
        scene.addItem(created);
        scene.addItem(outside);
        const QList<QQuickItem *> declared = scene.columns().mid(0, 3);
        QPointer<QQuickItem> createdGuard(created);
        // The last of the five pages is current, so emptying the view also has to bring the index
        // down to -1.
        scene.setCurrentIndex(4);

        QSignalSpy children(scene.view, SIGNAL(contentChildrenChanged()));
        scene.clear();
        QCOMPARE(scene.count(), 0);
        QCOMPARE(scene.currentIndex(), -1);
        QCOMPARE(scene.currentItem(), nullptr);
        QVERIFY(children.count() >= 1);

        // Declared pages stay alive, hidden and parentless; the page made by JavaScript goes;
        // the page that had a parent gets it back.
        for (QQuickItem *page : declared) {
            QVERIFY(page);
            QVERIFY(!page->isVisible());
            QCOMPARE(page->parentItem(), nullptr);
            QCOMPARE(scene.attached(page)->property("index").toInt(), -1);
            QCOMPARE(scene.attached(page)->property("view").value<QObject *>(), nullptr);
        }
        // The page has its old parent again but stays hidden, so it does not suddenly show up in
        // the window.
        QCOMPARE(outside->parentItem(), scene.window.rootObject());
        QVERIFY(!outside->isVisible());
        QTRY_VERIFY(!createdGuard);
    }

    // A page made by JavaScript as a child of the view belongs to the view as well: deleted
    // once it has left, unless it joined again before the view came to rest.
    void childPagesMadeByJavaScript_data()
    {
        QTest::addColumn<bool>("joinsAgain");
        QTest::newRow("removed") << false;
        QTest::newRow("removed and added again") << true;
    }
    void childPagesMadeByJavaScript()
    {
        QFETCH(bool, joinsAgain);
        Scene scene("view.qml");
        QVERIFY(scene.isValid());
        QVariant made;
        // The page joins by being created as a child of the view, with no call to addItem(); the
        // check of the names below shows it.
        QMetaObject::invokeMethod(scene.window.rootObject(), "createChildPage", Q_RETURN_ARG(QVariant, made),
                                  Q_ARG(QVariant, QStringLiteral("child")));
        QPointer<QQuickItem> page = made.value<QQuickItem *>();
        QVERIFY(page);
        QCOMPARE(scene.names(), QStringList({"child"}));
        QCOMPARE(scene.removeItem(QVariant::fromValue<QObject *>(page.data())), page.data());
        QCOMPARE(scene.count(), 0);
        if (joinsAgain) {
            // This happens before the event loop has run, so a deletion planned by the removal
            // must still be called off.
            scene.addItem(page);
        }
        QCoreApplication::processEvents();
        // Deferred deletions are sent by hand here. Without it, the page could seem to have
        // survived merely because its deletion had not been carried out yet.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (!joinsAgain) {
            QTRY_VERIFY(!page);
            return;
        }
        QVERIFY(page);
        QCOMPARE(scene.names(), QStringList({"child"}));
        QVERIFY(page->isVisible());
    }

    // A destroyed page leaves like a removed one as far as list, index and layout go, but no
    // itemRemoved() is sent: a handler would be given a pointer to an item that is being torn
    // down.
    void destroyedColumnLeavesNoTrace()
    {
        Scene scene("view.qml");
        QVERIFY(scene.isValid());
        QList<QQuickItem *> pages = scene.push(3);
        scene.setCurrentIndex(2);
        // With the last page current the row stands at contentX 200, so the first page is just out
        // of sight.
        QTRY_COMPARE(scene.view->property("visibleItems").value<QList<QObject *>>(), (QList<QObject *>{pages.at(1), pages.at(2)}));
        QSignalSpy removed(scene.view, SIGNAL(itemRemoved(QQuickItem *)));

        delete pages.at(2);
        QCOMPARE(scene.names(), QStringList({"p0", "p1"}));
        QCOMPARE(scene.currentIndex(), 1);
        QCOMPARE(scene.currentItem(), pages.at(1));
        QCOMPARE(removed.count(), 0);
        QTRY_COMPARE(scene.view->property("visibleItems").value<QList<QObject *>>(), (QList<QObject *>{pages.at(0), pages.at(1)}));
        // The page before it is now last and fills the width.
        QTRY_COMPARE(pages.at(1)->width(), 600.0);

        // The current page at index 0 goes: the index stays but names the page after it.
        scene.setCurrentIndex(0);
        delete pages.at(0);
        // This differs from removeItem(), which in the same situation, first of two and current,
        // leaves the index at -1.
        QCOMPARE(scene.currentIndex(), 0);
        QCOMPARE(scene.currentItem(), pages.at(1));
        delete pages.at(1);
        QCOMPARE(scene.count(), 0);
        QCOMPARE(scene.currentIndex(), -1);
        QCOMPARE(scene.currentItem(), nullptr);
        QTRY_VERIFY(scene.view->property("visibleItems").value<QList<QObject *>>().isEmpty());
    }

    // Giving a column another visual parent takes it out of the view as well, without any call to
    // the view. As with destruction, no itemRemoved() is sent, and the attached object lets go of
    // the view.
    void reparentedColumnLeaves()
    {
        Scene scene("view.qml");
        QVERIFY(scene.isValid());
        QList<QQuickItem *> pages = scene.push(2);
        QSignalSpy removed(scene.view, SIGNAL(itemRemoved(QQuickItem *)));
        pages.at(0)->setParentItem(scene.window.rootObject());
        QCOMPARE(scene.names(), QStringList({"p1"}));
        QCOMPARE(removed.count(), 0);
        QCOMPARE(scene.attached(pages.at(0))->property("view").value<QObject *>(), nullptr);
        QTRY_COMPARE(scene.attached(pages.at(1))->property("index").toInt(), 0);
    }

    // The positions lie close to zero and far from it, to show that the distance makes no
    // difference. The current page is shifted just as by an insertion at 0.
    void negativeInsertPosition_data()
    {
        QTest::addColumn<int>("pages");
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("position");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<int>("newCurrent");

        // Nothing current: nothing becomes current.
        QTest::newRow("empty view") << 0 << -1 << -3 << QStringList({"new"}) << -1;
        QTest::newRow("no current page") << 2 << -1 << -1 << QStringList({"new", "p0", "p1"}) << -1;
        // The current page keeps being current, one place further.
        QTest::newRow("current page") << 2 << 1 << -100 << QStringList({"new", "p0", "p1"}) << 2;
    }

    // A position before the first is the first, in the row, the current index and the signal.
    void negativeInsertPosition()
    {
        QFETCH(int, pages);
        QFETCH(int, current);
        QFETCH(int, position);
        QFETCH(QStringList, names);
        QFETCH(int, newCurrent);

        Scene scene("view.qml");
        QVERIFY(scene.isValid());
        const QList<QQuickItem *> pushed = scene.push(pages);
        scene.setCurrentIndex(current);
        QCOMPARE(scene.currentIndex(), current);
        // Remembered as an item and not as an index: the index is expected to change and the page
        // is not. With nothing current this is null, and it has to stay null.
        QQuickItem *currentPage = scene.currentItem();
        QSignalSpy inserted(scene.view, SIGNAL(itemInserted(int, QQuickItem *)));
        QSignalSpy index(scene.view, SIGNAL(currentIndexChanged()));

        QQuickItem *page = scene.createPage(QStringLiteral("new"));
        scene.insertItem(position, page);
        QCOMPARE(scene.names(), names);
        QCOMPARE(scene.currentIndex(), newCurrent);
        QCOMPARE(scene.currentItem(), currentPage);
        QCOMPARE(index.count(), newCurrent == current ? 0 : 1);
        QCOMPARE(inserted.count(), 1);
        // The signal reports 0 and not the negative number passed in. This is unlike a position
        // past the end, which is announced as it was asked for.
        QCOMPARE(inserted.at(0).at(0).toInt(), 0);
        QCOMPARE(scene.attached(page)->property("index").toInt(), 0);
    }

    // Assigned columns replace the old ones in the row: the old ones leave as with clear(), the
    // ones assigned again stay.
    void assigningContentChildren()
    {
        Scene scene("view.qml");
        QVERIFY(scene.isValid());
        const QList<QQuickItem *> pages = scene.push(3);
        scene.setCurrentIndex(2);
        QPointer<QQuickItem> first(pages.at(0));
        QPointer<QQuickItem> kept(pages.at(1));
        QPointer<QQuickItem> last(pages.at(2));
        QQuickItem *fresh = scene.createPage(QStringLiteral("fresh"));
        QSignalSpy removed(scene.view, SIGNAL(itemRemoved(QQuickItem *)));

        // The list is handed to a function of the fixture, so the assignment runs through QML's
        // own handling of list properties.
        QMetaObject::invokeMethod(scene.window.rootObject(), "assignColumns",
                                  Q_ARG(QVariant, QVariant::fromValue(QList<QObject *>{kept.data(), fresh})));
        QCOMPARE(scene.names(), QStringList({"p1", "fresh"}));
        QCOMPARE(scene.count(), 2);
        QCOMPARE(scene.row()->childItems(), (QList<QQuickItem *>{kept.data(), fresh}));
        // All three old columns are announced as removed, the one assigned again included: a
        // listener sees it leave and then come back.
        QCOMPARE(removed.count(), 3);
        // Which page is current afterwards is left open; only an index outside the two columns is
        // ruled out.
        QVERIFY(scene.currentIndex() >= -1 && scene.currentIndex() < 2);
        for (QQuickItem *gone : {first.data(), last.data()}) {
            // Still readable, because nothing has run the event loop since the assignment.
            QVERIFY(!gone->isVisible());
            QCOMPARE(gone->parentItem(), nullptr);
            QCOMPARE(scene.attached(gone)->property("view").value<QObject *>(), nullptr);
        }
        // Laid out anew: side by side from the left edge.
        QTRY_COMPARE(fresh->x(), 200.0);
        QVERIFY(kept);
        QCOMPARE(kept->x(), 0.0);

        // The pages made by JavaScript that were not assigned again are deleted, the kept one lives.
        QTRY_VERIFY(!first && !last);
        // Carries out any deletion still queued, so that a kept page scheduled by mistake would be
        // gone before the next line.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(kept);
        QVERIFY(kept->isVisible());
        QCOMPARE(scene.names(), QStringList({"p1", "fresh"}));

        // Declared pages leave the row too, and stay alive.
        Scene declared("declared.qml");
        QVERIFY(declared.isValid());
        const QList<QQuickItem *> columns = declared.columns();
        // The view is the expression's scope, so the bare property name means its contentChildren.
        QQmlExpression assign(qmlContext(declared.view), declared.view, QStringLiteral("contentChildren = []"));
        assign.evaluate();
        QVERIFY2(!assign.hasError(), qPrintable(assign.error().toString()));
        QCOMPARE(declared.count(), 0);
        QVERIFY(declared.row()->childItems().isEmpty());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (QQuickItem *page : columns) {
            QVERIFY(page);
            QVERIFY(!page->isVisible());
            QCOMPARE(page->parentItem(), nullptr);
        }
    }

    // A comparison with NaN is false, so a test for values below zero would not catch it. It has a
    // row of its own for that reason.
    void columnWidthIsNeverNegative_data()
    {
        QTest::addColumn<qreal>("width");
        QTest::newRow("negative") << -50.0;
        QTest::newRow("negative infinity") << -qInf();
        QTest::newRow("not a number") << qQNaN();
    }

    // What is not a width counts as 0, with a warning naming the property.
    void columnWidthIsNeverNegative()
    {
        QFETCH(qreal, width);
        Scene scene("view.qml");
        QVERIFY(scene.isValid());
        const QList<QQuickItem *> pages = scene.push(3);
        QTRY_COMPARE(pages.at(0)->width(), 200.0);
        // Registered before the write that causes it. ignoreMessage() also makes the test fail if
        // no matching warning arrives.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("ColumnView: columnWidth .* is not a width; using 0")));
        scene.view->setProperty("columnWidth", width);
        QCOMPARE(scene.view->property("columnWidth").toReal(), 0.0);
        // With a column width of 0 the reserved space is 0 too: the first two pages vanish and the
        // last one gets 800 - 0 = 800.
        QTRY_COMPARE(pages.at(0)->width(), 0.0);
        for (QQuickItem *page : pages) {
            QVERIFY2(page->width() >= 0, qPrintable(QString::number(page->width())));
            QVERIFY(page->x() >= 0);
        }
        // The last page takes the rest of the view.
        QCOMPARE(pages.at(2)->width(), 800.0);
    }

    // The SIGNAL() strings are stored as byte arrays, so that one test function can connect to a
    // different signal in each row.
    void viewDeletedByAHandler_data()
    {
        QTest::addColumn<QByteArray>("signal");
        // Each is one of several notifications that a clear() of three pages owes.
        QTest::newRow("currentIndexChanged") << QByteArray(SIGNAL(currentIndexChanged()));
        QTest::newRow("countChanged") << QByteArray(SIGNAL(countChanged()));
        QTest::newRow("contentChildrenChanged") << QByteArray(SIGNAL(contentChildrenChanged()));
        QTest::newRow("itemRemoved") << QByteArray(SIGNAL(itemRemoved(QQuickItem *)));
    }

    // A handler that deletes the view at once: what the view still owed is dropped and nothing
    // touches it afterwards (the sanitizer build checks the memory).
    void viewDeletedByAHandler()
    {
        QFETCH(QByteArray, signal);
        Scene scene("view.qml");
        QVERIFY(scene.isValid());
        const QList<QQuickItem *> pages = scene.push(3);
        // With a page current, emptying the view has to change the index too; otherwise the
        // currentIndexChanged row would wait for a signal that is not due.
        scene.setCurrentIndex(2);
        ViewKiller killer;
        killer.target = scene.view;
        // A direct connection: the view is deleted in the middle of clear(), not after it has
        // returned.
        QVERIFY(QObject::connect(scene.view, signal.constData(), &killer, SLOT(kill())));
        scene.clear();
        // The Scene's pointer is dangling by now and is reset before anything can use it.
        scene.view = nullptr;
        // The other two removals and the signals still owed must not be sent, so a single call is
        // right even for itemRemoved.
        QCOMPARE(killer.calls, 1);
        QVERIFY(!killer.target);
        // Lets frames and queued events run while the view is gone, which would bring out a
        // leftover reference to it.
        QTest::qWait(20);
    }

    // Whatever a handler hears, the view it reads is whole: count, list and current column agree.
    void handlersSeeAWholeView()
    {
        Scene scene("view.qml");
        QVERIFY(scene.isValid());
        const QList<QQuickItem *> pages = scene.push(3);
        scene.setCurrentIndex(1);
        StateChecker checker;
        checker.target = scene.view;
        for (const char *signal : {SIGNAL(countChanged()), SIGNAL(currentIndexChanged()), SIGNAL(currentItemChanged()),
                                   SIGNAL(contentChildrenChanged()), SIGNAL(visibleItemsChanged()),
                                   SIGNAL(itemInserted(int, QQuickItem *)), SIGNAL(itemRemoved(QQuickItem *))}) {
            QVERIFY(QObject::connect(scene.view, signal, &checker, SLOT(check())));
        }
        // The steps build on each other: insertion gives first, p0, p1, p2; replacement puts the
        // new page in p1's place; the move takes first to the end; pop() leaves only p0, and the
        // last call empties the view.
        scene.insertItem(0, scene.createPage(QStringLiteral("first")));
        scene.replaceItem(2, scene.createPage(QStringLiteral("replacement")));
        scene.moveItem(0, 3);
        scene.pop(pages.at(0));
        scene.removeItem(0);
        // Shows that the checker was really called; with no signals at all, the list of broken
        // states would be empty too.
        QVERIFY(checker.calls > 10);
        QCOMPARE(checker.broken, QStringList());
    }

    // The separator's type is not included, so it is known by its z of 9999 together with a
    // property named column. isValid() asks only whether that property exists, so a separator
    // whose column is null counts as well.
    static bool isSeparator(QObject *object)
    {
        auto item = qobject_cast<QQuickItem *>(object);
        return item && item->z() == 9999 && item->property("column").isValid();
    }

    // What a reader sees of the view and its columns right after an operation.
    static QStringList snapshot(Scene &scene)
    {
        QStringList lines;
        const QList<QQuickItem *> columns = scene.columns();
        for (QQuickItem *column : columns) {
            QObject *attached = scene.attached(column);
            lines << QStringLiteral("%1 at %2,%3 size %4x%5 z %6 index %7 fill %8 in view %9")
                         .arg(column->objectName())
                         .arg(column->x())
                         .arg(column->y())
                         .arg(column->width())
                         .arg(column->height())
                         .arg(column->z())
                         .arg(attached->property("index").toInt())
                         .arg(attached->property("fillWidth").toBool())
                         .arg(attached->property("inViewport").toBool());
            for (QQuickItem *child : column->childItems()) {
                // Only visible separators are noted, so a hidden one on some column does not make
                // two snapshots differ.
                if (isSeparator(child) && child->isVisible()) {
                    lines << QStringLiteral("  separator at %1 height %2").arg(child->x()).arg(child->height());
                }
            }
        }
        QStringList visible;
        for (QObject *item : scene.view->property("visibleItems").value<QList<QObject *>>()) {
            visible << item->objectName();
        }
        // This line and the four after it have to stay the last five:
        // insertionLaysOutAsAWholePass() finds the visible names by counting from the end.
        lines << QStringLiteral("visible %1").arg(visible.join(QLatin1Char(' ')));
        for (const char *name : {"contentX", "contentWidth", "implicitWidth", "implicitHeight"}) {
            lines << QStringLiteral("%1 %2").arg(QLatin1String(name)).arg(scene.view->property(name).toReal());
        }
        return lines;
    }

    // Which columns intersect the view, worked out from their geometry alone.
    static QStringList visibleByGeometry(Scene &scene)
    {
        QStringList names;
        const qreal contentX = scene.view->property("contentX").toReal();
        for (QQuickItem *column : scene.columns()) {
            const qreal left = column->x() - contentX;
            // A column that only touches an edge is out, the same rule the view follows. Hidden
            // columns are out wherever they stand.
            const bool inView = column->isVisible() && left < scene.view->width() && left + column->width() > 0;
            if (inView) {
                names << column->objectName();
            }
            if (scene.attached(column)->property("inViewport").toBool() != inView) {
                // A disagreement is added to the names, so the comparison in the caller fails and
                // its message says which column it was.
                names << QStringLiteral("(%1 inViewport wrong)").arg(column->objectName());
            }
        }
        return names;
    }

    // A push lays out only from the new column on, and visible columns are found by position;
    // what a reader sees right after it must be what a pass over every column leaves.
    void insertionLaysOutAsAWholePass_data()
    {
        // The twist names something done during the run that makes a partial layout hard: a change
        // in an earlier column, an insertion not at the end, or a reversed direction.
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("separators");
        QTest::addColumn<QString>("twist");

        QTest::newRow("fixed") << 0 << false << QString();
        QTest::newRow("fixed with separators") << 0 << true << QString();
        QTest::newRow("single column") << 2 << true << QString();
        QTest::newRow("dynamic") << 1 << false << QString();
        QTest::newRow("insertions in the middle") << 0 << true << QStringLiteral("middle");
        QTest::newRow("a column hidden on the way") << 0 << false << QStringLiteral("hide");
        QTest::newRow("a pinned first column") << 0 << true << QStringLiteral("pin");
        QTest::newRow("a column filling the width by choice") << 0 << false << QStringLiteral("fill");
        QTest::newRow("right to left") << 0 << true << QStringLiteral("rtl");
    }

    void insertionLaysOutAsAWholePass()
    {
        QFETCH(int, mode);
        QFETCH(bool, separators);
        QFETCH(QString, twist);

        if (twist == QLatin1String("rtl")) {
            // Set before the Scene is made; cleanup() sets it back afterwards.
            QGuiApplication::setLayoutDirection(Qt::RightToLeft);
        }
        Scene scene("view.qml");
        QVERIFY(scene.isValid());
        scene.view->setProperty("columnResizeMode", mode);
        scene.view->setProperty("separatorVisible", separators);
        QSignalSpy frames(&scene.window, &QQuickWindow::frameSwapped);
        // Twelve pages of 200 are far more than the 800 in view, so most pushes happen with
        // earlier columns already scrolled out of sight.
        for (int i = 0; i < 12; ++i) {
            // Right before a push, with no layout pass in between.
            if (i == 5 && twist == QLatin1String("hide")) {
                scene.columns().at(1)->setVisible(false);
            } else if (i == 5 && twist == QLatin1String("pin")) {
                scene.attached(scene.columns().at(0))->setProperty("pinned", true);
            } else if (i == 5 && twist == QLatin1String("fill")) {
                scene.attached(scene.columns().at(2))->setProperty("fillWidth", true);
            }
            // Implicit widths go round 150, 190 and 230, so in dynamic mode neighbouring columns
            // differ and a wrong position would show.
            QQuickItem *page = scene.createPage(QStringLiteral("p%1").arg(i), 150 + 40 * (i % 3));
            if (twist == QLatin1String("middle") && i > 2) {
                scene.insertItem(2, page);
            } else {
                scene.addItem(page);
            }
            // As the page router does.
            scene.setCurrentIndex(scene.count() - 1);
            const QStringList pushed = snapshot(scene);
            // The fifth line from the end is "visible ..."; mid(8) cuts off that word and its
            // space. The view's own list is thus compared with one worked out from the geometry.
            QCOMPARE(visibleByGeometry(scene).join(QLatin1Char(' ')), pushed.at(pushed.count() - 5).mid(8));
            // The frame's polish lays out every column again.
            frames.clear();
            // polish() asks for the complete layout and update() for a frame in which it runs. The
            // snapshot taken before it has to match the one after it, line by line.
            scene.view->polish();
            scene.window.update();
            QVERIFY(frames.wait(2000));
            QCOMPARE(pushed, snapshot(scene));
        }
    }

    // Making a separator costs more than the rest of a push: only columns in sight carry one,
    // and those scrolling out hand theirs to those scrolling in, both ways.
    void separatorsOnlyInSight()
    {
        Scene scene("view.qml");
        QVERIFY(scene.isValid());
        scene.view->setProperty("separatorVisible", true);
        QList<QQuickItem *> pages;
        for (int i = 0; i < 40; ++i) {
            pages << scene.createPage(QStringLiteral("p%1").arg(i));
            // Given back to the window's root when removed, not deleted.
            pages.last()->setParentItem(scene.window.rootObject());
            scene.addItem(pages.last());
            scene.setCurrentIndex(i);
        }
        auto separatorsOf = [](QQuickItem *page) {
            QList<QQuickItem *> found;
            for (QQuickItem *child : page->childItems()) {
                if (isSeparator(child)) {
                    found << child;
                }
            }
            return found;
        };
        int made = 0;
        // The row owns the separators wherever they stand, so its children give the number ever
        // made and still alive, including those on pages out of sight.
        for (QObject *child : scene.row()->children()) {
            made += isSeparator(child) ? 1 : 0;
        }
        // 200 wide columns in an 800 wide view: never more than five in sight at once.
        QVERIFY2(made <= 5, qPrintable(QString::number(made)));

        auto checkInSight = [&]() {
            const qreal contentX = scene.view->property("contentX").toReal();
            for (QQuickItem *page : pages) {
                const qreal left = page->x() - contentX;
                if (left >= 800 || left + page->width() <= 0) {
                    continue;
                }
                const QList<QQuickItem *> own = separatorsOf(page);
                QCOMPARE(own.count(), 1);
                QCOMPARE(own.first()->property("column").value<QQuickItem *>(), page);
                QCOMPARE(own.first()->x(), 0.0);
                QCOMPARE(own.first()->height(), page->height());
                // The same rule as elsewhere: a column cut off at the left edge, or starting
                // exactly on it, hides its separator.
                QCOMPARE(own.first()->isVisible(), left > 0);
            }
        };
        checkInSight();
        // Back to the start, once the frame's own layout pass has run (it would slide back to the
        // current column): the first columns get separators again, and draw them.
        QSignalSpy frames(&scene.window, &QQuickWindow::frameSwapped);
        scene.window.update();
        QVERIFY(frames.wait(2000));
        scene.view->setProperty("contentX", 0);
        // Checked at once after the jump: separators have to be handed on within the call and not
        // in the next frame.
        checkInSight();
        QImage image;
        QTRY_VERIFY((image = scene.window.grabWindow()).pixelColor(200, 300) == QColor(0x88, 0x88, 0x88));
        QCOMPARE(image.pixelColor(400, 300), QColor(0x88, 0x88, 0x88));
        QCOMPARE(image.pixelColor(0, 300), QColor(Qt::white));
        // Back to the end, where fewer columns are in sight: a page out of sight keeps a spare
        // separator. Pages handed back by the view carry none along, those out of sight neither.
        scene.view->setProperty("contentX", scene.view->property("contentWidth").toReal() - 800);
        // The content is 39 * 200 + 600 = 8400 wide, so at 7600 only the last two pages are in
        // sight, where four were at the start.
        checkInSight();
        // With no current column the removal moves nothing else.
        scene.setCurrentIndex(-1);
        QCOMPARE(scene.removeItem(QVariant::fromValue(pages.first())), pages.first());
        // The first page is far out of sight here. A separator left on it would travel into the
        // application's own items.
        QCOMPARE(separatorsOf(pages.first()).count(), 0);
        scene.clear();
        for (QQuickItem *page : pages) {
            QTRY_COMPARE(separatorsOf(page).count(), 0);
            // Having had a parent before they joined, the pages are given back to it, which also
            // keeps them alive for this loop.
            QCOMPARE(page->parentItem(), scene.window.rootObject());
        }
    }

    // A binding on a page's fillWidth follows every change of the count at once, removals too,
    // whose layout pass waits for the next frame.
    void fillWidthBindingFollowsTheCount()
    {
        // The page counts its own changes through a QML binding, so what is tested is that the
        // attached property notifies in time, not just that it reads correctly.
        Scene scene("view.qml");
        QVERIFY(scene.isValid());
        QQmlComponent component(scene.window.engine());
        component.setData("import QtQuick 2.15\nimport org.zeq.lumorana 2.7\n"
                          "Item { property bool fill: ColumnView.fillWidth; property int changes: 0; onFillChanged: changes++ }",
                          QUrl(QStringLiteral("bound.qml")));
        QObject *first = component.create();
        QVERIFY2(first, qPrintable(component.errorString()));
        // An object created from C++ is left to the caller. Handing it to the engine gives it the
        // same kind of ownership as the pages the fixture creates.
        QQmlEngine::setObjectOwnership(first, QQmlEngine::JavaScriptOwnership);
        scene.addItem(qobject_cast<QQuickItem *>(first));
        QVERIFY(first->property("fill").toBool());
        const QList<QQuickItem *> pages = scene.push(2);
        // Two pages stand behind it now, so it no longer fills. Read without waiting, like all the
        // values here.
        QCOMPARE(first->property("fill").toBool(), false);
        const int changes = first->property("changes").toInt();
        QVERIFY(changes >= 1);
        scene.removeItem(QVariant::fromValue(pages.at(1)));
        // One page still follows, so removing the last one must not turn the flag on too early.
        QCOMPARE(first->property("fill").toBool(), false);
        scene.removeItem(QVariant::fromValue(pages.at(0)));
        // Alone again and therefore last: the flag is back before any frame has been drawn.
        QCOMPARE(first->property("fill").toBool(), true);
        QVERIFY(first->property("changes").toInt() > changes);
    }
};

QTEST_MAIN(TestColumnView)

#include "tst_columnview.moc"

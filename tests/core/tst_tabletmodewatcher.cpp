// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#include <tabletmodewatcher.h>

#include <QSignalSpy>
#include <QTest>

using Lumorana::TabletModeChangedEvent;
using Lumorana::TabletModeWatcher;

// Records the tablet mode carried by each change event, so that the tests can see how often and
// with what value a registered object was told. The tests share the one watcher of the process, so
// they must put its mode back and remove their recorders before those go out of scope. Events are
// compared right after the mode is set, without an event loop running, so delivery has to be
// immediate.
class Recorder : public QObject
{
public:
    QVector<bool> modes;
    bool event(QEvent *event) override
    {
        // The check must come before the cast, since static_cast does not verify the type. Other
        // events go to the base class.
        if (event->type() == TabletModeChangedEvent::type) {
            modes << static_cast<TabletModeChangedEvent *>(event)->tablet;
            return true;
        }
        return QObject::event(event);
    }
};

class TestTabletModeWatcher : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Run in the phone form (LUMORANA_TABLET_MODE=1); tst_desktopform covers the desktop's.
    void singleInstanceInTabletMode()
    {
        TabletModeWatcher *watcher = TabletModeWatcher::self();
        QVERIFY(watcher);
        QCOMPARE(TabletModeWatcher::self(), watcher);
        QVERIFY(watcher->isTabletModeAvailable());
        QVERIFY(watcher->isTabletMode());
        // With no parent, no other object deletes the shared watcher along with itself.
        QVERIFY(!watcher->parent());
        QVERIFY(TabletModeChangedEvent::type > QEvent::User);
    }

    void watchersReceiveEvents()
    {
        TabletModeWatcher *watcher = TabletModeWatcher::self();
        Recorder once;
        Recorder twice;
        Recorder removed;
        // Registered twice, with another object in between, to show that registrations are not
        // merged: one change then delivers two events.
        watcher->addWatcher(&twice);
        watcher->addWatcher(&once);
        watcher->addWatcher(&twice);
        watcher->addWatcher(&removed);
        watcher->removeWatcher(&removed);
        Recorder never;
        watcher->removeWatcher(&never); // not registered: nothing happens

        QSignalSpy spy(watcher, &TabletModeWatcher::tabletModeChanged);
        watcher->setTabletMode(false);
        // The signal is emitted once per change, however many watchers are registered.
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.first().first().toBool(), false);
        QCOMPARE(once.modes, QVector<bool>{false});
        QCOMPARE(twice.modes, (QVector<bool>{false, false}));
        QVERIFY(removed.modes.isEmpty());

        watcher->setTabletMode(false); // unchanged: nothing sent
        QCOMPARE(spy.count(), 1);
        QCOMPARE(once.modes.size(), 1);

        // One call takes away both registrations: the count for this object stays at 2 after the
        // next change.
        watcher->removeWatcher(&twice);
        // Also restores the mode in which the process started, which singleInstanceInTabletMode()
        // expects.
        watcher->setTabletMode(true);
        QCOMPARE(twice.modes.size(), 2);
        QCOMPARE(once.modes, (QVector<bool>{false, true}));
        // The recorder is a local variable and must not stay registered after this function ends.
        watcher->removeWatcher(&once);
    }
};

QTEST_GUILESS_MAIN(TestTabletModeWatcher)
#include "tst_tabletmodewatcher.moc"

// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#include <virtualkeyboardwatcher.h>

#include <QSignalSpy>
#include <QTest>

using Lumorana::VirtualKeyboardWatcher;

// Checks the starting values of the watcher, its shared instance, and the change signals of
// enabled and active. Only singleInstance() touches self(); the other tests build a watcher on the
// stack, so each row of setters() starts from a new object.
class TestVirtualKeyboardWatcher : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void freshInstanceIsAllFalse()
    {
        VirtualKeyboardWatcher watcher;
        QVERIFY(!watcher.available());
        QVERIFY(!watcher.enabled());
        QVERIFY(!watcher.active());
        QVERIFY(!watcher.visible());
        QVERIFY(!watcher.willShowOnActive());
        // Reading by name goes through the meta-object, so the property declarations are tested
        // along with the getters.
        for (const char *name : {"available", "enabled", "active", "visible", "willShowOnActive"}) {
            QCOMPARE(watcher.property(name), QVariant(false));
        }
    }

    void singleInstance()
    {
        VirtualKeyboardWatcher *watcher = VirtualKeyboardWatcher::self();
        QVERIFY(watcher);
        QCOMPARE(VirtualKeyboardWatcher::self(), watcher);
        // Without a parent, no other QObject deletes the shared instance as its child.
        QVERIFY(!watcher->parent());
    }

    void setters_data()
    {
        QTest::addColumn<QByteArray>("property");
        QTest::newRow("enabled") << QByteArray("enabled");
        QTest::newRow("active") << QByteArray("active");
    }

    void setters()
    {
        QFETCH(QByteArray, property);
        VirtualKeyboardWatcher watcher;
        // The row's name selects the property and its notify signal, so one body serves both rows.
        const QMetaProperty meta = watcher.metaObject()->property(watcher.metaObject()->indexOfProperty(property));
        QSignalSpy changed(&watcher, meta.notifySignal());
        QSignalSpy others(&watcher, &VirtualKeyboardWatcher::visibleChanged);

        // setProperty() returns true only for a declared property that can be written, so this
        // also proves the name and the setter.
        QVERIFY(watcher.setProperty(property, true));
        QVERIFY(watcher.setProperty(property, true)); // equal: no second signal
        QCOMPARE(changed.count(), 1);
        QCOMPARE(watcher.property(property), QVariant(true));

        QVERIFY(watcher.setProperty(property, false));
        // The count runs on: one signal for the change to true, a second for the change back.
        QCOMPARE(changed.count(), 2);
        QCOMPARE(watcher.property(property), QVariant(false));
        QCOMPARE(others.count(), 0);
        // Only the written property moved.
        QVERIFY(!watcher.available() && !watcher.visible() && !watcher.willShowOnActive());
    }
};

QTEST_GUILESS_MAIN(TestVirtualKeyboardWatcher)
#include "tst_virtualkeyboardwatcher.moc"

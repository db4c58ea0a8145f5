// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
// The flag rules of Settings, driven through its native setters (linked in, no QML engine).
#include <settings.h>

#include <QSignalSpy>
#include <QTest>

// The tests share the one object from Settings::self(), so each leaves the flags as the next
// expects them: tablet mode on, touch flag off.
class TestSettingsFlags : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void transientTouchInput()
    {
        Settings *settings = Settings::self();
        QVERIFY(settings);
        QCOMPARE(Settings::self(), settings);
        // The counts below assume this start. The touch property is true when tablet mode or the
        // touch flag is, and it signals only when that combined result changes.
        QVERIFY(settings->tabletMode());
        QSignalSpy touch(settings, &Settings::hasTransientTouchInputChanged);
        QSignalSpy tablet(settings, &Settings::tabletModeChanged);

        // In tablet mode the property is true either way: nothing to announce.
        settings->setTransientTouchInput(true);
        QCOMPARE(touch.count(), 0);
        QVERIFY(settings->hasTransientTouchInput());

        // Leaving tablet mode keeps it true through the touch flag.
        settings->setTabletMode(false);
        // Tablet mode is false and the flag true, so the combined value stays true and only
        // tabletModeChanged is sent.
        QCOMPARE(tablet.count(), 1);
        QCOMPARE(touch.count(), 0);
        QVERIFY(settings->hasTransientTouchInput());

        settings->setTransientTouchInput(false);
        // Now both inputs are false: the combined value falls and is announced once. Repeating the
        // call below adds nothing.
        QCOMPARE(touch.count(), 1);
        QVERIFY(!settings->hasTransientTouchInput());
        settings->setTransientTouchInput(false);
        QCOMPARE(touch.count(), 1);

        // Without the touch flag the property follows the tablet mode, and says so.
        settings->setTabletMode(true);
        QCOMPARE(tablet.count(), 2);
        QCOMPARE(touch.count(), 2);
        QVERIFY(settings->hasTransientTouchInput());
        // An equal value is dropped before either signal.
        settings->setTabletMode(true);
        QCOMPARE(tablet.count(), 2);
        QCOMPARE(touch.count(), 2);
    }

    void setters_data()
    {
        QTest::addColumn<QByteArray>("property");
        QTest::newRow("isMobile") << QByteArray("isMobile");
        QTest::newRow("tabletMode") << QByteArray("tabletMode");
        QTest::newRow("tabletModeAvailable") << QByteArray("tabletModeAvailable");
    }

    void setters()
    {
        QFETCH(QByteArray, property);
        Settings *settings = Settings::self();
        const QMetaProperty meta = settings->metaObject()->property(settings->metaObject()->indexOfProperty(property));
        QVERIFY(!meta.isWritable()); // QML only reads these
        // Each row needs true as its start, which the last set(true) of this function restores for
        // a following row.
        QCOMPARE(meta.read(settings), QVariant(true));
        QSignalSpy changed(settings, meta.notifySignal());
        // The properties are read-only in the meta-object, so setProperty() cannot be used and the
        // row's name selects the native setter.
        auto set = [settings, &property](bool value) {
            if (property == "isMobile") {
                settings->setIsMobile(value);
            } else if (property == "tabletMode") {
                settings->setTabletMode(value);
            } else {
                settings->setTabletModeAvailable(value);
            }
        };
        set(true);
        QCOMPARE(changed.count(), 0);
        set(false);
        set(false);
        // Of the two calls with false, only the first changed anything.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(meta.read(settings), QVariant(false));
        set(true);
        QCOMPARE(changed.count(), 2);
    }

    void styleIsStoredAsGiven()
    {
        Settings *settings = Settings::self();
        settings->setStyle(QStringLiteral("Other"));
        QCOMPARE(settings->property("style"), QVariant(QStringLiteral("Other")));
        settings->setStyle(QString());
        // An empty style is kept as it is, with no return to a default.
        QCOMPARE(settings->style(), QString());
    }
};

QTEST_MAIN(TestSettingsFlags)
#include "tst_settingsflags.moc"

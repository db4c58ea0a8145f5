// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
// Appearance's System scheme follows the desktop: the portal's colour-scheme setting on a private
// session bus with a stand-in portal, flipped live, or the palette where no portal answers.
#include <appearance.h>

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QGuiApplication>
#include <QPalette>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

using Lumorana::Appearance;

class TestAppearance : public QObject
{
    Q_OBJECT

    QProcess m_bus;
    QProcess m_portal;

    // A session bus of the test's own, known to this process before anything connects to one.
    bool startBus()
    {
        m_bus.start(QStringLiteral("dbus-daemon"), {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
        if (!m_bus.waitForStarted() || !m_bus.waitForReadyRead(30000)) {
            return false;
        }
        const QByteArray address = m_bus.readLine().trimmed();
        qputenv("DBUS_SESSION_BUS_ADDRESS", address);
        return !address.isEmpty();
    }

    bool startPortal(uint value)
    {
        QStringList arguments{QStringLiteral("--value"), QString::number(value)};
        if (qEnvironmentVariableIsSet("LUMORANA_TEST_OLD_PORTAL")) {
            arguments << QStringLiteral("--without-read-one");
        }
        m_portal.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_portal.start(QStringLiteral(LUMORANA_FAKE_PORTAL), arguments);
        return m_portal.waitForStarted() && m_portal.waitForReadyRead(30000) && m_portal.readLine().trimmed() == "ready";
    }

    void setPortal(uint value)
    {
        m_portal.write(QByteArray::number(value) + '\n');
        m_portal.waitForBytesWritten();
    }

private Q_SLOTS:
    void cleanupTestCase()
    {
        for (QProcess *process : {&m_portal, &m_bus}) {
            if (process->state() != QProcess::NotRunning) {
                process->kill();
                process->waitForFinished();
            }
        }
    }

    void portalPreference()
    {
        QVERIFY(startBus());
        QVERIFY(startPortal(1));
        // Read once when the instance is made: the desktop prefers dark.
        Appearance *appearance = Appearance::self();
        QCOMPARE(appearance->colorScheme(), Appearance::System);
        QVERIFY(appearance->systemPrefersDark());
        QVERIFY(appearance->isDark());

        QSignalSpy dark(appearance, &Appearance::darkChanged);
        setPortal(2); // prefer light
        QTRY_VERIFY_WITH_TIMEOUT(!appearance->isDark(), 30000);
        QCOMPARE(dark.count(), 1);
        setPortal(1);
        QTRY_VERIFY_WITH_TIMEOUT(appearance->isDark(), 30000);
        QCOMPARE(dark.count(), 2);

        // A chosen scheme holds whatever the desktop says, and System goes back to the desktop.
        appearance->setColorScheme(Appearance::Light);
        QVERIFY(!appearance->isDark());
        setPortal(1);
        setPortal(2);
        QTRY_VERIFY_WITH_TIMEOUT(!appearance->systemPrefersDark(), 30000);
        setPortal(1);
        QTRY_VERIFY_WITH_TIMEOUT(appearance->systemPrefersDark(), 30000);
        QVERIFY(!appearance->isDark());
        appearance->setColorScheme(Appearance::System);
        QVERIFY(appearance->isDark());
        QCOMPARE(dark.count(), 4);
    }

    // No session bus at all: the application palette's window colour decides.
    void paletteFallback()
    {
        Appearance *appearance = Appearance::self();
        QVERIFY(!appearance->isDark());
        QSignalSpy dark(appearance, &Appearance::darkChanged);
        QPalette palette = QGuiApplication::palette();
        palette.setColor(QPalette::Window, QColor(0x20, 0x22, 0x24));
        QGuiApplication::setPalette(palette);
        QTRY_VERIFY(appearance->isDark());
        QCOMPARE(dark.count(), 1);
        appearance->setColorScheme(Appearance::Light);
        QVERIFY(!appearance->isDark());
        appearance->setColorScheme(Appearance::System);
        palette.setColor(QPalette::Window, QColor(0xf0, 0xf0, 0xf0));
        QGuiApplication::setPalette(palette);
        QTRY_VERIFY(!appearance->isDark());
        QCOMPARE(dark.count(), 4);
    }

    // Every invalid colour is the scheme's own accent, and only a real change is announced.
    void accentColor()
    {
        Appearance *appearance = Appearance::self();
        QVERIFY(!appearance->accentColor().isValid());
        QSignalSpy accent(appearance, &Appearance::accentColorChanged);
        appearance->setAccentColor(QColor());
        QCOMPARE(accent.count(), 0);
        appearance->setAccentColor(QColor(0x6a, 0x1b, 0x9a));
        appearance->setAccentColor(QColor(0x6a, 0x1b, 0x9a));
        QCOMPARE(accent.count(), 1);
        appearance->resetAccentColor();
        QCOMPARE(accent.count(), 2);
        QVERIFY(!appearance->accentColor().isValid());
    }
};

QTEST_MAIN(TestAppearance)
#include "tst_appearance.moc"

// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#include "frameprobe.h"

#include <tabletmodewatcher.h>
#include <testcompat.h>
#include <testpackage.h>

#include <QDir>
#include <QGuiApplication>
#include <QIcon>
#include <QJsonArray>
#include <QJsonObject>
#include <QPixmap>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using Lumorana::TabletModeWatcher;

namespace
{
// Settings as one engine sees it, with a few bindings that show what QML reads.
struct Scene {
    // Must outlive root, which is why it is declared first: members are destroyed in reverse
    // order.
    QQmlEngine engine;
    QScopedPointer<QObject> root;
    // A guarded pointer, because the object belongs to no scene. It stays null when the QML fails
    // to load.
    QPointer<QObject> settings;

    Scene()
    {
        engine.addImportPath(LumoranaTest::importPath());
        QQmlComponent component(&engine);
        // The strict comparison in iconUndefined is true for undefined alone; null or an empty
        // icon would make it false.
        component.setData("import QtQml 2.15\nimport org.zeq.lumorana 2.0\n"
                          "QtObject { property var s: Settings\n"
                          " property bool touch: Settings.hasTransientTouchInput\n"
                          " property bool tablet: Settings.tabletMode\n"
                          " property bool iconUndefined: Settings.applicationWindowIcon === undefined }",
                          QUrl(QStringLiteral("settings.qml")));
        root.reset(component.create());
        if (!root) {
            qWarning() << component.errorString();
            return;
        }
        settings = qvariant_cast<QObject *>(root->property("s"));
    }
};
}

// The settings object, the tablet mode watcher and the window icon are shared by the whole
// process, so a test that changes one of them puts it back. What is read just once per process is
// tested through the frame probe instead.
class TestSettings : public QObject
{
    Q_OBJECT

    LumoranaTest::PackageDir m_package;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_package.isValid());
    }

    void defaultsOnAPhone()
    {
        Scene scene;
        QVERIFY(scene.settings);
        QCOMPARE(scene.settings->property("isMobile"), QVariant(true));
        QCOMPARE(scene.settings->property("tabletModeAvailable"), QVariant(true));
        QCOMPARE(scene.settings->property("tabletMode"), QVariant(true));
        // True although nothing has been touched: it follows from tablet mode being on, as
        // followsTheTabletModeWatcher() shows by turning that off.
        QCOMPARE(scene.settings->property("hasTransientTouchInput"), QVariant(true));
        // The off-screen platform offers no native menu bar.
        QCOMPARE(scene.settings->property("hasPlatformMenuBar"), QVariant(false));
        // The test environment has no "zeqglobals" anywhere.
        QCOMPARE(scene.settings->property("mouseWheelScrollLines"), QVariant(3));
        QCOMPARE(scene.settings->property("style"), QVariant(QStringLiteral("Material")));
    }

    void information()
    {
        Scene scene;
        const QStringList lines = scene.settings->property("information").toStringList();
        // Compares the whole list, so the order and the number of lines are fixed too. In the last
        // line qVersion() is the Qt library running now, while QT_VERSION_STR is the one compiled
        // against; the two may differ.
        QCOMPARE(lines,
                 (QStringList{QStringLiteral("Zeq Frameworks ") + QStringLiteral(LUMORANA_TEST_VERSION),
                              QStringLiteral("The offscreen windowing system"),
                              QStringLiteral("Qt %1 (built against %2)").arg(QString::fromLatin1(qVersion()), QStringLiteral(QT_VERSION_STR))}));
    }

    void applicationWindowIcon()
    {
        Scene scene;
        // With no icon set the property is an invalid QVariant, which QML reads as undefined.
        QVERIFY(!scene.settings->property("applicationWindowIcon").isValid());
        QCOMPARE(scene.root->property("iconUndefined"), QVariant(true));

        QPixmap pixmap(16, 16);
        pixmap.fill(Qt::red);
        QGuiApplication::setWindowIcon(QIcon(pixmap));
        const QVariant icon = scene.settings->property("applicationWindowIcon");
        // Reset before the comparisons, because a failing QCOMPARE leaves the function at once and
        // the red icon would stay set for the tests after it.
        QGuiApplication::setWindowIcon(QIcon());
        QCOMPARE(icon.userType(), qMetaTypeId<QIcon>());
        // A pixel from the middle of the 16 by 16 image shows that the icon's content came
        // through, not just its type.
        QCOMPARE(qvariant_cast<QIcon>(icon).pixmap(16, 16).toImage().pixelColor(8, 8), QColor(Qt::red));
    }

    // The pointer from the first engine is compared with the one a second engine gets while the
    // first is alive, and with the one a third gets after both have gone.
    void oneInstanceForAllEngines()
    {
        QPointer<QObject> first;
        {
            auto scene = std::make_unique<Scene>();
            first = scene->settings;
            QVERIFY(first);
            // C++ ownership keeps an engine from deleting the object when it is torn down;
            // otherwise the first engine to go would leave the others with a dangling pointer.
            QCOMPARE(QQmlEngine::objectOwnership(first), QQmlEngine::CppOwnership);
            // Qt 5's engine says so when an object it is handed already serves another engine.
            LumoranaTest::ignoreSharedContextWarning();
            Scene second;
            QCOMPARE(second.settings, first);
        }
        // Both engines are gone and neither took the instance with it.
        QVERIFY(first);
        // A parent would delete the instance along with itself, whatever the ownership says.
        QVERIFY(!first->parent());
        Scene third;
        QCOMPARE(third.settings, first);
        QCOMPARE(third.settings->property("isMobile"), QVariant(true));
    }

    // Starts with tablet mode available and on. Turning it off gives one tablet and one touch
    // signal; turning it on again brings both counts to 2.
    void followsTheTabletModeWatcher()
    {
        Scene scene;
        TabletModeWatcher *watcher = TabletModeWatcher::self();
        QSignalSpy tablet(scene.settings, SIGNAL(tabletModeChanged()));
        QSignalSpy available(scene.settings, SIGNAL(tabletModeAvailableChanged()));
        QSignalSpy touch(scene.settings, SIGNAL(hasTransientTouchInputChanged()));

        watcher->setTabletMode(false);
        QCOMPARE(tablet.count(), 1);
        QCOMPARE(scene.root->property("tablet"), QVariant(false));
        // Without transient touch input the derived property falls with the tablet mode.
        QCOMPARE(touch.count(), 1);
        QCOMPARE(scene.root->property("touch"), QVariant(false));

        watcher->setTabletModeAvailable(false);
        QCOMPARE(available.count(), 1);
        QCOMPARE(scene.settings->property("tabletModeAvailable"), QVariant(false));

        // Besides being the second half of the test, this restores the state the process began
        // with, which other tests may rely on.
        watcher->setTabletModeAvailable(true);
        watcher->setTabletMode(true);
        QCOMPARE(tablet.count(), 2);
        QCOMPARE(touch.count(), 2);
        QCOMPARE(scene.root->property("touch"), QVariant(true));
    }

    // A key that is present is clamped to 1 to 100, so -4 gives 1 and 101 gives 100. Text that is
    // no number counts as 0 and so ends at 1 as well. The default of 3 applies only when the key
    // is not found in its group.
    void wheelScrollLines_data()
    {
        QTest::addColumn<QByteArray>("contents"); // null: no file at all
        QTest::addColumn<int>("lines");
        QTest::newRow("no file") << QByteArray() << 3;
        QTest::newRow("seven") << QByteArray("[ZEQ]\nWheelScrollLines=7\n") << 7;
        QTest::newRow("two") << QByteArray("[ZEQ]\nWheelScrollLines=2\n") << 2;
        QTest::newRow("one") << QByteArray("[ZEQ]\nWheelScrollLines=1\n") << 1;
        QTest::newRow("zero") << QByteArray("[ZEQ]\nWheelScrollLines=0\n") << 1;
        QTest::newRow("negative") << QByteArray("[ZEQ]\nWheelScrollLines=-4\n") << 1;
        QTest::newRow("not a number") << QByteArray("[ZEQ]\nWheelScrollLines=many\n") << 1;
        QTest::newRow("empty value") << QByteArray("[ZEQ]\nWheelScrollLines=\n") << 1;
        QTest::newRow("a hundred") << QByteArray("[ZEQ]\nWheelScrollLines=100\n") << 100;
        QTest::newRow("above a hundred") << QByteArray("[ZEQ]\nWheelScrollLines=101\n") << 100;
        QTest::newRow("largest int") << QByteArray("[ZEQ]\nWheelScrollLines=2147483647\n") << 100;
        QTest::newRow("no key") << QByteArray("[ZEQ]\nOther=9\n") << 3;
        QTest::newRow("other group") << QByteArray("[General]\nWheelScrollLines=9\n") << 3;
        // Empty but not null, so the file is created with no bytes in it, unlike in the "no file"
        // row.
        QTest::newRow("empty file") << QByteArray("") << 3;
        // The length is given because the data begins with a zero byte; without it the array would
        // end there and repeat the empty file case.
        QTest::newRow("garbage") << QByteArray("\x00\xff\x13[[[=\n\x01WheelScrollLines", 25) << 3;
    }

    // The file is read once per process, so each case runs in a process of its own.
    void wheelScrollLines()
    {
        QFETCH(QByteArray, contents);
        QFETCH(int, lines);
        QTemporaryDir home;
        QVERIFY(home.isValid());
        const QString config = home.path() + QStringLiteral("/config");
        QVERIFY(QDir().mkpath(config));
        // Tests for null and not for empty, or the "empty file" row would create no file.
        if (!contents.isNull()) {
            QFile file(config + QStringLiteral("/zeqglobals"));
            QVERIFY(file.open(QIODevice::WriteOnly));
            // The file object goes out of scope right after this, which flushes and closes it
            // before the probe starts.
            file.write(contents);
        }
        const QJsonObject out = runFrameProbe({QStringLiteral("--settings")}, m_package.path(), isolatedXdg(home.path()));
        // The fallback of -100 is no row's expected value, so a probe that failed and returned an
        // empty object cannot pass as a result.
        QCOMPARE(out.value(QStringLiteral("mouseWheelScrollLines")).toInt(-100), lines);
    }

    void wheelScrollLinesFromSystemConfig()
    {
        // A folder of XDG_CONFIG_DIRS counts when the user's own has no file.
        QTemporaryDir home;
        const QString system = home.path() + QStringLiteral("/xdg");
        QVERIFY(QDir().mkpath(system));
        QFile file(system + QStringLiteral("/zeqglobals"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[ZEQ]\nWheelScrollLines=5\n");
        // This file object lives until the end of the test, so it is closed by hand. Otherwise the
        // text could still be in its buffer when the probe reads the file, giving 3 instead of 5.
        file.close();
        QStringList env = isolatedXdg(home.path());
        // isolatedXdg() has already set this variable, but runFrameProbe() inserts the entries in
        // order, so the later one counts. The user's config folder is never created here, which
        // leaves this file as the one to find.
        env << QStringLiteral("XDG_CONFIG_DIRS=") + system;
        const QJsonObject out = runFrameProbe({QStringLiteral("--settings")}, m_package.path(), env);
        QCOMPARE(out.value(QStringLiteral("mouseWheelScrollLines")).toInt(-100), 5);
    }

    void platformMenuBar()
    {
        // A platform theme that can make a native menu bar, as a desktop with a global menu has.
        const QJsonObject out = runFrameProbe({QStringLiteral("--settings")}, m_package.path(),
                                              {QStringLiteral("QT_PLUGIN_PATH=" LUMORANA_QPA_PLUGIN_DIR),
                                               QStringLiteral("QT_QPA_PLATFORMTHEME=lumoranamenubar")});
        // A missing key gives an undefined value, which equals neither true nor false, so a failed
        // probe fails this check and the one for the plain run.
        QCOMPARE(out.value(QStringLiteral("hasPlatformMenuBar")), QJsonValue(true));
        QCOMPARE(out.value(QStringLiteral("messages")), QJsonValue(QJsonArray()));
        // The same probe without the theme must report false, which shows that the theme made the
        // difference.
        const QJsonObject plain = runFrameProbe({QStringLiteral("--settings")}, m_package.path(), {});
        QCOMPARE(plain.value(QStringLiteral("hasPlatformMenuBar")), QJsonValue(false));
    }

private:
    // Points the home, config and data locations into the given folder, so that settings on the
    // machine running the tests cannot change a result. The "nowhere" folder is not created by
    // these tests; it stands in for the system folders that would be searched if the variables
    // were unset.
    static QStringList isolatedXdg(const QString &home)
    {
        return {QStringLiteral("HOME=") + home, QStringLiteral("XDG_CONFIG_HOME=") + home + QStringLiteral("/config"),
                QStringLiteral("XDG_CONFIG_DIRS=") + home + QStringLiteral("/nowhere"),
                QStringLiteral("XDG_DATA_HOME=") + home + QStringLiteral("/data"),
                QStringLiteral("XDG_DATA_DIRS=") + home + QStringLiteral("/nowhere")};
    }
};

QTEST_MAIN(TestSettings)
#include "tst_settings.moc"

// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#include "probe.h"

#include <QJsonArray>
#include <QTest>

// Checks which style plugin is picked, which units result and what is logged on the way. Each data
// row becomes one probe run with its own library path and style, and the JSON it returns is
// compared with the row. The log is part of the contract here: warnings must match exactly, and
// debug lines are counted to tell how many plugin files were loaded.
class TestPluginFactory : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void findPlugin_data()
    {
        QTest::addColumn<QString>("libraryPath");
        QTest::addColumn<QString>("style");
        QTest::addColumn<QString>("factory");
        QTest::addColumn<int>("gridUnit"); // -1: the default units, whatever the font gives
        QTest::addColumn<QStringList>("warnings");
        QTest::addColumn<int>("loads"); // debug lines for loaded files; -1 when the order decides

        const QString dir = QStringLiteral(LUMORANA_STYLE_PLUGIN_DIR);
        const QString caseDir = QStringLiteral(LUMORANA_STYLE_PLUGIN_CASE_DIR);
        const QString noPlugin = QStringLiteral("Failed to find a Lumorana platform plugin");

        // Without a style no file is even opened, which the load count of 0 shows.
        QTest::newRow("no style loads nothing") << dir << QString() << QString() << -1 << QStringList{noPlugin} << 0;
        QTest::newRow("V2 supplies units") << dir << "StyleTwo" << "TestFactoryV2" << 42 << QStringList() << 1;
        QTest::newRow("V1 has no units")
            << dir << "StyleOne" << "TestFactoryV1" << -1
            << QStringList{"The style does not provide a C++ Units implementation. QML Units implementations are no longer supported."} << 1;
        QTest::newRow("null units fall back") << dir << "StyleNull" << "TestFactoryV2" << -1
                                              << QStringList{"The style returned a nullptr Units*, falling back to defaults"} << 1;
        // Here the file is loaded, hence a count of 1, but its root object is rejected, so the
        // outcome is the same warning as for a missing plugin.
        QTest::newRow("root without the interface") << dir << "StyleWrong" << QString() << -1 << QStringList{noPlugin} << 1;
        // More than one file can match this style, and how many are loaded before the right one
        // depends on the order of the folder, so the count is not checked.
        QTest::newRow("first implementing file wins") << dir << "Shared" << "TestFactoryV2" << 42 << QStringList() << -1;
        QTest::newRow("style name is case-sensitive") << caseDir << "Material" << QString() << -1 << QStringList{noPlugin} << 0;
        // "Casey" loads nothing while "casey" in the row after next to it succeeds, so the style
        // name must match the file letter for letter, even where the file system ignores case.
        QTest::newRow("case differs from the file") << caseDir << "Casey" << QString() << -1 << QStringList{noPlugin} << 0;
        QTest::newRow("exact case loads") << caseDir << "casey" << "TestFactoryV2" << 42 << QStringList() << 1;
    }

    void findPlugin()
    {
        QFETCH(QString, libraryPath);
        QFETCH(QString, style);
        QFETCH(QString, factory);
        QFETCH(int, gridUnit);
        QFETCH(QStringList, warnings);
        QFETCH(int, loads);

        QStringList args{"--units", "--library-path", libraryPath};
        // An empty style means leaving the option out; passing it with an empty value would still
        // count as set in the probe.
        if (!style.isEmpty()) {
            args << "--style" << style;
        }
        // The loading lines are debug output, so without this rule they may be missing and the
        // count below would be wrong.
        const QJsonObject out = runProbe(args, {"QT_LOGGING_RULES=vx.lumorana.debug=true"});
        QVERIFY2(!out.contains("error"), qPrintable(out.value("error").toString()));
        QCOMPARE(out.value("factory").toString(), factory);
        // Expected in every row, with or without a plugin. It also catches a failed probe run: the
        // empty object would pass the factory check in rows that expect none, but not this one.
        QCOMPARE(out.value("unitsClass").toString(), QStringLiteral("Lumorana::Units"));
        if (gridUnit >= 0) {
            QCOMPARE(out.value("gridUnit").toInt(), gridUnit);
        } else {
            // The default grid unit depends on the font of the machine, so just its sign is
            // checked, together with the engine being the parent of the default object.
            QVERIFY(out.value("gridUnit").toInt() > 0);
            QVERIFY(out.value("unitsParentIsEngine").toBool());
        }

        QStringList seen;
        int loaded = 0;
        for (const QJsonValue &m : out.value("messages").toArray()) {
            const QJsonObject message = m.toObject();
            // Other categories, such as warnings from Qt itself, vary between machines and must
            // not count.
            if (message.value("category").toString() != QLatin1String("vx.lumorana")) {
                continue;
            }
            const QString text = message.value("text").toString();
            if (message.value("type").toInt() == QtWarningMsg) {
                seen << text;
            } else if (text.startsWith(QLatin1String("Loading style plugin from"))) {
                // Proves that the file came from the folder of this row and not from a style
                // plugin installed on the system.
                QVERIFY2(text.contains(libraryPath), qPrintable(text));
                ++loaded;
            }
        }
        // Compares number, order and text, so an extra or repeated warning fails too.
        QCOMPARE(seen, warnings);
        if (loads >= 0) {
            QCOMPARE(loaded, loads);
        }
    }
};

// The GUI application lives in the probe process; this one just starts it and compares JSON, so it
// needs no display.
QTEST_GUILESS_MAIN(TestPluginFactory)
#include "tst_pluginfactory.moc"
